/*
 * Maps a ball's pixel x to a board column by flooring, and its pixel y to a row by the shared
 * half-to-even rounding.
 */
#include "rules/Geometry.h"

#include <cmath>

#include "rules/Rounding.h"

namespace Geometry {

namespace {

constexpr int32_t kColumnOrigin = 432;  // two pixels before column 1 starts counting

}  // namespace

int32_t BallColumn(int32_t x) {
    const auto column =
        static_cast<int32_t>(std::floor((static_cast<double>(x) - kColumnOrigin) / kCell));
    // Only the upper end is clamped: x = 800 gives 9, reported as 7, while any x below 432 gives a
    // negative column.
    return column > kDiscardColumn ? kDiscardColumn : column;
}

int32_t BallRow(int32_t y) {
    // For example y = 100 gives 0.5 and row 0, and y = 140 gives 1.5 and row 2.
    return RoundToInt32((static_cast<double>(y) - kBoardTop) / kCell);
}

}  // namespace Geometry
