#pragma once

// Compares an 800 x 600 picture with its recording in tests/golden/pictures/ (a 24-bit
// bitmap), byte for byte. With WT_RECORD_GOLDEN set in the environment it records the
// picture instead. A picture that differs is written beside the test for a look.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "display/Bitmap24.h"

// The pixels of an 800 x 600 surface, row by row from the top.
template <typename Surface>
std::vector<uint32_t> PicturePixels(const Surface& surface) {
    std::vector<uint32_t> pixels;
    pixels.reserve(800 * 600);
    for (int32_t y = 0; y < 600; ++y) {
        for (int32_t x = 0; x < 800; ++x) {
            pixels.push_back(surface.PixelAt(x, y));
        }
    }
    return pixels;
}

inline void ExpectGoldenPicture(const std::string& name, int32_t width, int32_t height,
                                const std::vector<uint32_t>& pixels) {
    namespace fs = std::filesystem;
    const fs::path recorded =
        fs::path(WT_SOURCE_DIR) / "tests" / "golden" / "pictures" / (name + ".bmp");
    const std::vector<uint8_t> bytes = EncodeBmp24(width, height, pixels);
    if (std::getenv("WT_RECORD_GOLDEN") != nullptr) {
        ASSERT_TRUE(SaveBmp24(recorded.string(), width, height, pixels)) << recorded;
        return;
    }
    std::ifstream in(recorded, std::ios::binary);
    const std::vector<uint8_t> expected((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
    if (expected != bytes) {
        const fs::path actual = fs::current_path() / ("actual-" + name + ".bmp");
        SaveBmp24(actual.string(), width, height, pixels);
        ADD_FAILURE() << "the picture " << name << " differs from " << recorded
                      << "; this run's picture is " << actual;
    }
}
