#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Writes size x size pixels (0xAARRGGBB, row by row from the top) as an RGBA PNG file.
// The image data is stored uncompressed, which every PNG reader accepts; icons are small.
// Returns false when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const std::vector<uint32_t>& pixels, int size);
