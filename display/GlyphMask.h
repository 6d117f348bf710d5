#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The anti-aliased coverage (0 none .. 255 full) of a text in a bold sans-serif font at a
// pixel size, for drawing letters into pictures. Empty when no font can be opened.
struct GlyphMask {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> coverage;  // width x height, row by row from the top

    uint8_t At(int32_t x, int32_t y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0;
        }
        return coverage[static_cast<size_t>(y) * width + x];
    }
};

GlyphMask RenderGlyphMask(const std::string& text, int32_t pixelSize);
