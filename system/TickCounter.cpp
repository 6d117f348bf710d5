#include "system/TickCounter.h"

#include <chrono>

uint32_t TickCount() {
    // Counted from the first reading; cut to 32 bits it wraps as a 32-bit counter would.
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return static_cast<uint32_t>(static_cast<uint64_t>(elapsed.count()));
}
