#include "BmpWriter.h"

#include "display/Bitmap24.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

std::vector<uint8_t> BmpBytes(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
    return EncodeBmp24(width, height, pixels);
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

ScratchFolder::ScratchFolder() {
    std::random_device random;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("wt-gfx-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder);
    path_ = folder.string();
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::File(const std::string& name) const {
    return (std::filesystem::path(path_) / name).string();
}
