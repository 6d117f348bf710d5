// How the game loop's wait keeps time: it wakes neither early nor late, and sleeps
// between frames. These tests measure time, so they run alone (label "timing").

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

#include "system/TickCounter.h"
#include "tests/support/SdlTestSession.h"
#include "toolkit/EventWait.h"

namespace {

TEST(EventWaitTiming, IdleWaitEndsWhenTheWakeTickIsReachedNeverBefore) {
    // The loop acts in the first turn whose time has come; it must neither return
    // early (a wasted turn) nor late (a late frame). A loaded machine delays a few
    // wake-ups by tens of milliseconds whatever the wait does, so lateness is judged on
    // the median.
    constexpr int kWaits = 30;
    std::vector<uint32_t> lateness;
    for (int i = 0; i < kWaits; ++i) {
        uint32_t wake = TickCount() + 5 + static_cast<uint32_t>(i % 7);
        WaitForEventsUntil(wake);
        uint32_t now = TickCount();
        ASSERT_TRUE(TickReached(now, wake)) << "returned " << wake - now << " ms early";
        lateness.push_back(now - wake);
    }
    std::sort(lateness.begin(), lateness.end());
    EXPECT_LE(lateness[kWaits / 2], 1u);
}

TEST(EventWaitTiming, WaitingForFramesUsesLittleProcessorTime) {
    // A game's loop: a frame every 25 ms for one second, nothing pressed. A waiting
    // loop that spins uses the whole second; SDL's dummy video driver itself wakes every
    // millisecond to look for events, which costs a few hundredths on a busy machine.
    std::clock_t cpuBefore = std::clock();
    uint32_t start = TickCount();
    for (uint32_t wake = start + 25; !TickReached(TickCount(), start + 1000); wake += 25) {
        WaitForEventsUntil(wake);
    }
    double cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_LT(cpuSeconds, 0.25);
}

}  // namespace
