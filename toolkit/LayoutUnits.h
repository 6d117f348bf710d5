#pragma once

#include "toolkit/PixelRect.h"

// Window layouts are measured in layout units, 15 to a pixel: at the 96 dots per inch the
// toolkit assumes, 1440 to the inch. Font sizes are in points: 72 to the inch.
namespace LayoutUnits {

inline constexpr int kPerPixel = 15;
inline constexpr int kDotsPerInch = 96;

// Layout units to whole pixels, to the nearest pixel.
constexpr int ToPixels(int units) {
    return units >= 0 ? (units + kPerPixel / 2) / kPerPixel
                      : -((-units + kPerPixel / 2) / kPerPixel);
}

// A box given by its left, top, width and height in layout units, as a pixel rectangle.
constexpr PixelRect ToPixels(int left, int top, int width, int height) {
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

// The pixel height of a font of the given point size (14.25 pt -> 19 px).
constexpr int PointsToPixels(double points) {
    return static_cast<int>(points * kDotsPerInch / 72.0 + 0.5);
}

}  // namespace LayoutUnits
