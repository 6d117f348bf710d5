#pragma once

#include <cstdint>

#include "toolkit/Control.h"
#include "toolkit/ToolkitColor.h"

// A straight line between two points given in layout units, BorderWidth pixels thick.
class Line final : public Control {
  public:
    void Paint(SDL_Surface* target, bool focused) const override;

    int X1 = 0;  // layout units
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    uint32_t BorderColor = Colors::kBlack;
    int BorderWidth = 1;  // pixels
};
