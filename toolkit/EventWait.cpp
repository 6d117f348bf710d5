#include "toolkit/EventWait.h"

#include "system/TickCounter.h"
#include "toolkit/EventPump.h"

namespace {

// A wake tick further off than this is taken for a stale or odd value: the loop is
// woken anyway and simply yields again.
constexpr int32_t kLongestWaitMs = 250;
// The last stretch before the wake tick is slept through in one go, to the very tick
// (the event pump's waits are counted in whole milliseconds), then the queue is looked
// at once more.
constexpr int32_t kLastStretchMs = 2;

}  // namespace

void WaitForEventsUntil(uint32_t wakeTick) {
    if (EventPump::DispatchEvents(0) > 0) {
        return;
    }
    for (;;) {
        const auto remaining = static_cast<int32_t>(wakeTick - TickCount());
        if (remaining <= 0) {
            return;
        }
        if (remaining > kLongestWaitMs) {
            EventPump::DispatchEvents(kLongestWaitMs);
            return;
        }
        if (remaining <= kLastStretchMs) {
            SleepUntilTick(wakeTick);
            EventPump::DispatchEvents(0);
            return;
        }
        if (EventPump::DispatchEvents(remaining - kLastStretchMs) > 0) {
            return;
        }
    }
}
