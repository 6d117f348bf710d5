#pragma once

struct SDL_Surface;

// A rectangle in pixels inside a window's inside area.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;

    bool Contains(int px, int py) const { return px >= X && py >= Y && px < X + W && py < Y + H; }
    bool operator==(const PixelRect&) const = default;
};

// Something drawn on a window: a label, a button, a line.
class Control {
  public:
    virtual ~Control() = default;
    // Draws the control onto the window's surface; focused is true for the control that
    // holds the keyboard focus.
    virtual void Paint(SDL_Surface* target, bool focused) const = 0;

    bool Visible = true;
};
