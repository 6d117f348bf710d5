/*
 * Writes 32-bit pixels as an uncompressed 24-bit BMP. EncodeBmp24 builds the whole file in memory,
 * headers first and then the rows from the bottom up, and SaveBmp24 writes those bytes to a file.
 * Every header field goes through Put16 and Put32, which put the low byte first.
 */
#include "display/Bitmap24.h"

#include <fstream>

namespace {

// The 14-byte file header plus the 40-byte information header, so the pixel data starts at byte
// 54.
constexpr uint32_t kHeaderBytes = 14 + 40;

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFFu);
    Put16(out, value >> 16);
}

void PutHeaders(std::vector<uint8_t>& out, int32_t width, int32_t height, uint32_t dataBytes) {
    out.push_back('B');
    out.push_back('M');
    Put32(out, kHeaderBytes + dataBytes);
    Put32(out, 0);
    Put32(out, kHeaderBytes);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    // A positive height marks the rows as stored bottom-up, which is why the encoding loop starts
    // at the last row.
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1);   // planes
    Put16(out, 24);  // bits per pixel
    Put32(out, 0);   // no compression
    Put32(out, dataBytes);
    Put32(out, 2835);  // 72 dots per inch
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(int32_t width, int32_t height,
                                 const std::vector<uint32_t>& pixels) {
    // Returns empty for a size that is not positive, or when the pixel count is not width times
    // height; SaveBmp24 treats empty as failure.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return {};
    }
    // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
    // 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + rowBytes * static_cast<uint32_t>(height));
    PutHeaders(out, width, height, rowBytes * static_cast<uint32_t>(height));
    for (int32_t y = height - 1; y >= 0; --y) {
        const size_t start = out.size();
        for (int32_t x = 0; x < width; ++x) {
            // Only the low three bytes are written, low byte first, in BMP's blue, green, red
            // order; the top byte is dropped.
            const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            out.push_back(static_cast<uint8_t>(p));
            out.push_back(static_cast<uint8_t>(p >> 8));
            out.push_back(static_cast<uint8_t>(p >> 16));
        }
        // Appends the row's zero padding up to rowBytes.
        out.resize(start + rowBytes, 0);
    }
    return out;
}

bool SaveBmp24(const std::string& path, int32_t width, int32_t height,
               const std::vector<uint32_t>& pixels) {
    const std::vector<uint8_t> bytes = EncodeBmp24(width, height, pixels);
    if (bytes.empty()) {
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    // The stream's state after close tells whether opening, writing or closing failed.
    return static_cast<bool>(file);
}
