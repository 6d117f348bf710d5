/*
 * Checks the pixel-to-cell mappings in Geometry. The BallColumn table fits floor((x − 432) / 40)
 * capped at column 7, and the BallRow table fits (y − 80) / 40 rounded half to even, both through
 * the full int32_t range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "rules/Geometry.h"

namespace {

struct GeometryCase {
    int32_t position;
    int32_t expected;
};

void PrintTo(const GeometryCase& c, std::ostream* out) {
    *out << c.position << " is " << c.expected;
}

class BallColumnTest : public ::testing::TestWithParam<GeometryCase> {};

// Example: 591 gives 159 / 40 = 3.975, floored to 3, and 711 gives 6.975, floored to 6; from 712
// on every x is column 7.
TEST_P(BallColumnTest, FloorsAndCapsAtTheDiscardColumn) {
    EXPECT_EQ(Geometry::BallColumn(GetParam().position), GetParam().expected)
        << "x " << GetParam().position;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BallColumnTest,
    ::testing::Values(GeometryCase{470, 0}, GeometryCase{471, 0}, GeometryCase{472, 1},
                      GeometryCase{511, 1}, GeometryCase{512, 2}, GeometryCase{591, 3},
                      GeometryCase{592, 4}, GeometryCase{671, 5}, GeometryCase{672, 6},
                      GeometryCase{710, 6}, GeometryCase{711, 6}, GeometryCase{712, 7},
                      GeometryCase{750, 7}, GeometryCase{759, 7}, GeometryCase{5000, 7},
                      // Left of the board the floor keeps going down, it does not stop at 0.
                      GeometryCase{432, 0}, GeometryCase{431, -1}, GeometryCase{392, -1},
                      GeometryCase{391, -2}, GeometryCase{0, -11}, GeometryCase{INT32_MAX, 7},
                      GeometryCase{INT32_MIN, -53687102}));

class BallRowTest : public ::testing::TestWithParam<GeometryCase> {};

// Example: 100 gives 0.5, which goes to 0, while 140 gives 1.5, which goes to 2; 101 gives 0.525,
// which rounds to 1.
TEST_P(BallRowTest, RoundsHalfToEven) {
    EXPECT_EQ(Geometry::BallRow(GetParam().position), GetParam().expected)
        << "y " << GetParam().position;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BallRowTest,
    ::testing::Values(GeometryCase{80, 0}, GeometryCase{60, 0}, GeometryCase{59, -1},
                      GeometryCase{61, 0}, GeometryCase{99, 0}, GeometryCase{100, 0},
                      GeometryCase{101, 1}, GeometryCase{120, 1}, GeometryCase{139, 1},
                      GeometryCase{140, 2}, GeometryCase{180, 2}, GeometryCase{181, 3},
                      GeometryCase{220, 4}, GeometryCase{540, 12}, GeometryCase{560, 12},
                      GeometryCase{580, 12}, GeometryCase{581, 13}, GeometryCase{20, -2},
                      GeometryCase{40, -1}, GeometryCase{INT32_MAX, 53687089},
                      GeometryCase{INT32_MIN, -53687093}));

}  // namespace
