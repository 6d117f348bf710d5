#pragma once

#include <cstdint>

// A rectangle in pixels; Right and Bottom lie one past the last pixel, so
// (0, 0, 800, 600) covers an 800 x 600 surface.
struct Rect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};
