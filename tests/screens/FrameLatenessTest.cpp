/*
 * Checks that FrameLateness reports percentiles of frame lateness in ms, with a stall capped at
 * the longest bucket for percentiles but reported as it was in the summary.
 */
#include <gtest/gtest.h>

#include "screens/FrameLateness.h"

namespace {

TEST(FrameLateness, PercentilesAndWorst) {
    FrameLateness lateness;
    EXPECT_EQ(lateness.Percentile(0.99), 0u) << "no frames yet";
    for (int i = 0; i < 98; ++i) {
        lateness.Add(0);
    }
    lateness.Add(2);
    lateness.Add(5000);  // a stall: counted at the longest, reported as it was
    EXPECT_EQ(lateness.Count(), 100u);
    EXPECT_EQ(lateness.Percentile(0.5), 0u);
    // With 100 frames, the 99th percentile lands on the 2 ms frame, not on the stall.
    EXPECT_EQ(lateness.Percentile(0.99), 2u);
    EXPECT_EQ(lateness.Percentile(1.0), 1000u);
    EXPECT_EQ(lateness.Summary(), "frame lateness: 100 frames, p50 0 ms, p99 2 ms, worst 5000 ms");
}

}  // namespace
