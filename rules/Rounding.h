#pragma once

#include <cmath>
#include <cstdint>

// Every conversion of a real to a whole number in the game rounds to the nearest
// integer, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Frame spacing, the random draw, the middle of the word search, the ball row and the
// high-score file all rely on this one rule, so it lives in one place.
inline double RoundHalfEven(double value) {
    double floorValue = std::floor(value);
    double diff = value - floorValue;
    if (diff < 0.5) {
        return floorValue;
    }
    if (diff > 0.5) {
        return floorValue + 1.0;
    }
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

// The same rounding, to a 32-bit integer (the value must fit).
inline int32_t RoundToInt32(double value) {
    return static_cast<int32_t>(RoundHalfEven(value));
}
