#pragma once

#include <cstdint>

// Milliseconds since the first reading, 32 bits, wrapping after about 49.7 days as any 32-bit
// millisecond counter does. Differences are taken in 32 bits.
uint32_t TickCount();

// Sleeps until the tick counter reaches due, to a fraction of a millisecond: the sleep
// ends at the very moment the count turns to due. Returns at once if it has already.
void SleepUntilTick(uint32_t due);

// Whether the tick counter value now has reached due, across a wrap-around.
constexpr bool TickReached(uint32_t now, uint32_t due) {
    return static_cast<int32_t>(now - due) >= 0;
}
