#pragma once

// A rectangle in pixels inside a window's inside area.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;

    bool Contains(int px, int py) const { return px >= X && py >= Y && px < X + W && py < Y + H; }
    bool operator==(const PixelRect&) const = default;
};
