#pragma once

#include "toolkit/PixelRect.h"

struct SDL_Surface;

// Something drawn on a window: a label, a button, a line.
class Control {
  public:
    virtual ~Control() = default;
    // Draws the control onto the window's surface; focused is true for the control that
    // holds the keyboard focus.
    virtual void Paint(SDL_Surface* target, bool focused) const = 0;
};
