#include "toolkit/Line.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/LayoutUnits.h"
#include "toolkit/ToolkitPaint.h"

// Draws the line in pixels. A vertical or horizontal line is one filled rectangle. Any other line
// is a square pen stamped at steps + 1 points, where steps is the larger of the x and y distances,
// so the stamps always touch.
void Line::Paint(SDL_Surface* target, bool) const {
    if (BorderWidth <= 0) {
        return;
    }
    int x0 = LayoutUnits::ToPixels(X1);
    int y0 = LayoutUnits::ToPixels(Y1);
    int x1 = LayoutUnits::ToPixels(X2);
    int y1 = LayoutUnits::ToPixels(Y2);
    // A thick line is a square pen moved along the line, centred on it.
    int offset = BorderWidth / 2;
    int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // This branch also covers two equal endpoints, where steps would be 0 and the division below
    // would fail.
    if (x0 == x1 || y0 == y1) {
        PixelRect pen{std::min(x0, x1) - offset, std::min(y0, y1) - offset,
                      std::abs(x1 - x0) + BorderWidth, std::abs(y1 - y0) + BorderWidth};
        ToolkitPaint::FillRect(target, pen, BorderColor);
        return;
    }
    for (int i = 0; i <= steps; ++i) {
        int x = x0 + (x1 - x0) * i / steps;
        int y = y0 + (y1 - y0) * i / steps;
        ToolkitPaint::FillRect(target, {x - offset, y - offset, BorderWidth, BorderWidth},
                               BorderColor);
    }
}
