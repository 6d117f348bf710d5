/*
 * Builds the bytes of a 24-bit bitmap by handing them to EncodeBmp24, and writes a byte vector to
 * a file, replacing whatever the file held.
 */
#include "BmpWriter.h"

#include "display/Bitmap24.h"

#include <fstream>

std::vector<uint8_t> BmpBytes(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
    return EncodeBmp24(width, height, pixels);
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
