/*
 * Draws the toolkit's icons into a square buffer of 0xAARRGGBB pixels. IconPixels clamps the size
 * to between 8 and 256, then draws in two steps. DrawBall paints a shaded disc with a black rim
 * and a white glint. DrawGlyph then scales a 5-by-7 letter pattern and centres it over the ball.
 * The menu icon uses a yellow ball with a W, and the help icon a cyan ball with a question mark.
 */
#include "toolkit/ToolkitIcons.h"

#include <algorithm>
#include <array>

namespace {

// Colours of the sixteen-colour palette, as 0xAARRGGBB.
constexpr uint32_t kClear = 0x00000000;
// Opaque colours, with alpha FF. Only kClear is transparent.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kNavy = 0xFF000080;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kOlive = 0xFF808000;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kTeal = 0xFF008080;
constexpr uint32_t kCyan = 0xFF00FFFF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

using Glyph = std::array<const char*, 7>;

// Each string is one row of five columns, where X is inked and anything else is left alone.
constexpr Glyph kLetterW = {"X...X", "X...X", "X...X", "X.X.X", "X.X.X", "XX.XX", "X...X"};
constexpr Glyph kQuestion = {".XXX.", "X...X", "....X", "...X.", "..X..", ".....", "..X.."};

struct BallColors {
    uint32_t Body;
    uint32_t Shade;
    uint32_t Ink;
};

void DrawBall(std::vector<uint32_t>& pixels, int size, const BallColors& colors) {
    // For size 32, the centre is 15.5 and the radius 15.5, so the disc touches all four edges.
    double centre = (size - 1) / 2.0;
    double radius = size / 2.0 - 0.5;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double dx = x - centre;
            double dy = y - centre;
            double d2 = dx * dx + dy * dy;
            uint32_t& p = pixels[static_cast<size_t>(y * size + x)];
            // Pixels outside the radius stay transparent. A one-pixel band just inside the radius
            // is the black rim.
            if (d2 > radius * radius) {
                p = kClear;
            } else if (d2 > (radius - 1) * (radius - 1)) {
                p = kBlack;
            } else if (dx + dy > radius * 0.6) {
                p = colors.Shade;  // the lower right side turned from the light
            } else {
                p = colors.Body;
            }
        }
    }
    // A glint at the upper left.
    int glint = std::max(1, size / 16);
    // For size 32, the glint is 2 by 2 pixels at (6, 6). At size 8 it is a single pixel at (1, 1).
    int gx = size / 5;
    for (int y = gx; y < gx + glint; ++y) {
        for (int x = gx; x < gx + glint; ++x) {
            pixels[static_cast<size_t>(y * size + x)] = kWhite;
        }
    }
}

void DrawGlyph(std::vector<uint32_t>& pixels, int size, const Glyph& glyph, uint32_t ink) {
    // At size 32 the scale is 3, so the glyph is 15 by 21 pixels placed at left 8, top 5. At sizes
    // below 11 the scale stays at 1.
    int scale = std::max(1, size * 3 / 32);
    int left = (size - 5 * scale) / 2;
    int top = (size - 7 * scale) / 2;
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
            if (glyph[static_cast<size_t>(row)][col] != 'X') {
                continue;
            }
            for (int y = 0; y < scale; ++y) {
                for (int x = 0; x < scale; ++x) {
                    int px = left + col * scale + x;
                    int py = top + row * scale + y;
                    pixels[static_cast<size_t>(py * size + px)] = ink;
                }
            }
        }
    }
}

}  // namespace

std::vector<uint32_t> IconPixels(IconArt art, int size) {
    // The clamp keeps the glyph's scaled size inside the buffer and keeps the ball from
    // degenerating.
    size = std::clamp(size, 8, 256);
    std::vector<uint32_t> pixels(static_cast<size_t>(size * size), kClear);
    if (art == IconArt::Menu) {
        DrawBall(pixels, size, {kYellow, kOlive, kNavy});
        DrawGlyph(pixels, size, kLetterW, kNavy);
    } else {
        DrawBall(pixels, size, {kCyan, kTeal, kBlue});
        DrawGlyph(pixels, size, kQuestion, kNavy);
    }
    return pixels;
}
