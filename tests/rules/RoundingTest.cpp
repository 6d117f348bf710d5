/*
 * Checks RoundHalfEven and RoundToInt32 against one table of values and their expected results.
 * Each case holds both functions to the same expectation: the double exactly, and the integer as
 * that double cast to int32_t.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "rules/Rounding.h"

namespace {

struct RoundCase {
    double value;
    double expected;
};

// Short, stable test names: the value and what it rounds to.
void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.value << " to " << c.expected;
}

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, RoundsToNearestWithHalvesToEven) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundHalfEven(c.value), c.expected) << "value " << c.value;
    EXPECT_EQ(RoundToInt32(c.value), static_cast<int32_t>(c.expected)) << "value " << c.value;
}

// Exact halves go to the even neighbour with either sign (2.5 and -2.5 to 2 and -2, 3.5 to 4),
// while 2.4999 and 2.5001 go to the nearer integer; the last two cases keep a half at large
// magnitudes, up to one below the int32_t maximum.
INSTANTIATE_TEST_SUITE_P(Table, RoundHalfEvenTest,
                         ::testing::Values(RoundCase{0.5, 0.0}, RoundCase{1.5, 2.0},
                                           RoundCase{2.5, 2.0}, RoundCase{3.5, 4.0},
                                           RoundCase{-0.5, 0.0}, RoundCase{-1.5, -2.0},
                                           RoundCase{-2.5, -2.0}, RoundCase{2.4999, 2.0},
                                           RoundCase{2.5001, 3.0}, RoundCase{-2.6, -3.0},
                                           RoundCase{-0.4, 0.0}, RoundCase{7.0, 7.0},
                                           RoundCase{0.0, 0.0}, RoundCase{1e9 + 0.5, 1e9},
                                           RoundCase{2147483646.5, 2147483646.0}));

}  // namespace
