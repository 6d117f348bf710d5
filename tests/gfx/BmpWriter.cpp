/*
 * Builds the bytes of a 24-bit bitmap with the 14-byte file header and 40-byte info header first,
 * then the pixel rows from the bottom up in blue, green, red order, each row padded to a multiple
 * of four bytes. WriteFile puts such bytes on disk as they are, and ScratchFolder gives each test
 * a folder with a random name that is removed with everything in it when the object is destroyed.
 */
#include "BmpWriter.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace {

// Little-endian: the low byte first, then the next; bits above 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

std::vector<uint8_t> BmpBytes(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
    // Rounds each row of three-byte pixels up to a multiple of four, e.g. width 5 gives 15 bytes,
    // (15 + 3) & ~3 = 16, so one pad byte per row.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(height);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // The file size counts the 54 header bytes as well as the pixel data.
    Put32(out, 54 + dataBytes);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, dataBytes);
    // 2835 pixels per metre in both directions.
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // A positive height means the rows are stored bottom-up, so the last row of the top-down
    // pixels comes first.
    for (int32_t y = height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            // 0x00RRGGBB is split into blue, then green, then red; the top byte is dropped.
            out.push_back(static_cast<uint8_t>(p));
            out.push_back(static_cast<uint8_t>(p >> 8));
            out.push_back(static_cast<uint8_t>(p >> 16));
        }
        for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Truncates any file already at the path.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

ScratchFolder::ScratchFolder() {
    std::random_device random;
    // Two random numbers make a name that two tests running at once are unlikely to share.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("wt-gfx-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder);
    path_ = folder.string();
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left as it is.
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::File(const std::string& name) const {
    return (std::filesystem::path(path_) / name).string();
}
