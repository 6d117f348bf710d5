#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writing 24-bit bitmaps, the format of the game's pictures. Pixels are 0x00RRGGBB, row
// by row from the top; the file stores rows bottom-up, each padded to four bytes.
std::vector<uint8_t> EncodeBmp24(int32_t width, int32_t height,
                                 const std::vector<uint32_t>& pixels);

// Writes the encoded bitmap to path. False when the sizes do not match or the file
// cannot be written completely.
bool SaveBmp24(const std::string& path, int32_t width, int32_t height,
               const std::vector<uint32_t>& pixels);
