#include "toolkit/EventWait.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "system/TickCounter.h"
#include "toolkit/EventPump.h"

namespace {

// A wake tick further off than this is taken for a stale or odd value: the loop is
// woken anyway and simply yields again.
constexpr int32_t kLongestWaitMs = 250;
constexpr auto kFinalSleep = std::chrono::microseconds(100);

}  // namespace

void WaitForEventsUntil(uint32_t wakeTick) {
    if (EventPump::DispatchEvents(0) > 0) {
        return;
    }
    for (;;) {
        auto remaining = static_cast<int32_t>(wakeTick - TickCount());
        if (remaining <= 0) {
            return;
        }
        if (remaining > kLongestWaitMs) {
            EventPump::DispatchEvents(kLongestWaitMs);
            return;
        }
        int dispatched = 0;
        if (remaining >= 2) {
            dispatched = EventPump::DispatchEvents(std::min(remaining - 1, kLongestWaitMs));
        } else {
            std::this_thread::sleep_for(kFinalSleep);
            dispatched = EventPump::DispatchEvents(0);
        }
        if (dispatched > 0) {
            return;
        }
    }
}
