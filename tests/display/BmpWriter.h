#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

// Bytes of a 24-bit bitmap (pixels 0x00RRGGBB from the top row), so that a test can write
// it whole or a damaged copy of it.
std::vector<uint8_t> BmpBytes(int32_t width, int32_t height, const std::vector<uint32_t>& pixels);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
