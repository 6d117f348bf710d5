/*
 * Checks UniformRandom in three ways: every draw of Next lies in [0, 1), draws spread evenly over
 * 26 bins with a mean near one half, and one seed always gives the same sequence. It also checks
 * that two generators made by FromRandomSource do not give the same 16 draws.
 */
#include <gtest/gtest.h>

#include <array>

#include "system/UniformRandom.h"

namespace {

TEST(UniformRandom, DrawsStayInHalfOpenUnitRange) {
    UniformRandom random(12345);
    for (int i = 0; i < 1000000; ++i) {
        float draw = random.Next();
        ASSERT_GE(draw, 0.0f);
        ASSERT_LT(draw, 1.0f);
    }
}

TEST(UniformRandom, DrawsAreRoughlyUniform) {
    // 26 bins like the 26 letters; with 260000 draws each bin expects 10000, and a
    // fair generator stays well inside 5 % of that.
    constexpr int kBins = 26;
    constexpr int kDraws = 260000;
    std::array<int, kBins> bins{};
    UniformRandom random(7);
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        float draw = random.Next();
        sum += draw;
        // Truncating draw * 26 gives the bin index; since draws stay below 1, the largest index is
        // 25, e.g. 0.999 * 26 = 25.97 lands in bin 25.
        ++bins[static_cast<int>(draw * kBins)];
    }
    for (int count : bins) {
        EXPECT_NEAR(count, kDraws / kBins, 500);
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.005);
}

TEST(UniformRandom, SameSeedSameDrawsAndSourceSeededGamesDiffer) {
    UniformRandom a(99);
    UniformRandom b(99);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Next(), b.Next());
    }
    UniformRandom first = UniformRandom::FromRandomSource();
    UniformRandom second = UniformRandom::FromRandomSource();
    int same = 0;
    for (int i = 0; i < 16; ++i) {
        same += first.Next() == second.Next() ? 1 : 0;
    }
    // The test fails only if all 16 draws match, so one or two chance equal draws still pass.
    EXPECT_LT(same, 16);
}

}  // namespace
