#pragma once

// Window layouts are measured in twips: 1440 to the inch, and at the 96 dots per inch the
// toolkit assumes, 15 to a pixel. Font sizes are in points: 72 to the inch.
namespace LayoutUnits {

inline constexpr int kPerPixel = 15;
inline constexpr int kDotsPerInch = 96;

// LayoutUnits to whole pixels, to the nearest pixel.
constexpr int ToPixels(int twips) {
    return twips >= 0 ? (twips + kPerPixel / 2) / kPerPixel
                      : -((-twips + kPerPixel / 2) / kPerPixel);
}

constexpr int FromPixels(int pixels) {
    return pixels * kPerPixel;
}

// The pixel height of a font of the given point size (14.25 pt -> 19 px).
constexpr int PointsToPixels(double points) {
    return static_cast<int>(points * kDotsPerInch / 72.0 + 0.5);
}

}  // namespace LayoutUnits
