/*
 * Converts between shaded colours, whose channels run from 0 to 1 as doubles, and packed
 * 0x00RRGGBB pixels, and keeps a grid of such pixels row by row from the top. Reads outside the
 * grid give 0 and writes outside it are dropped. FillRect trims its rectangle to the grid, and
 * Blend reads a pixel back as a colour, mixes it and writes it again.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// The value is clamped before scaling, so overbright shading saturates at 255 instead of spilling
// into the next channel; lround sends 0.5 (127.5) to 128.
uint32_t Channel(double value) {
    return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

}  // namespace

// With t = 0 the result is a and with t = 1 it is b; nothing is clamped here, so channels may
// leave 0 .. 1 until ToPixel.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(const Rgb& c, double f) {
    return Rgb{c.r * f, c.g * f, c.b * f};
}

Rgb FromBytes(uint8_t r, uint8_t g, uint8_t b) {
    return Rgb{r / 255.0, g / 255.0, b / 255.0};
}

uint32_t ToPixel(const Rgb& c) {
    return (Channel(c.r) << 16) | (Channel(c.g) << 8) | Channel(c.b);
}

Rgb FromPixel(uint32_t pixel) {
    return FromBytes(static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                     static_cast<uint8_t>(pixel));
}

// The pixel count is worked out in size_t so that width times height cannot overflow int32_t.
Canvas::Canvas(int32_t width, int32_t height, uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

uint32_t Canvas::At(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::Set(int32_t x, int32_t y, uint32_t pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<size_t>(y) * width_ + x] = pixel;
}

void Canvas::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t pixel) {
    for (int32_t y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
        for (int32_t x = std::max(left, 0); x < std::min(right, width_); ++x) {
            pixels_[static_cast<size_t>(y) * width_ + x] = pixel;
        }
    }
}

// The pixel goes through bytes and back, so each blend rounds the colour to whole channel steps.
void Canvas::Blend(int32_t x, int32_t y, const Rgb& colour, double opacity) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Set(x, y, ToPixel(Mix(FromPixel(At(x, y)), colour, opacity)));
}
