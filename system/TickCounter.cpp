#include "system/TickCounter.h"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The moment of the first reading: tick 0.
Clock::time_point Start() {
    static const Clock::time_point start = Clock::now();
    return start;
}

}  // namespace

uint32_t TickCount() {
    // Counted from the first reading; cut to 32 bits it wraps as a 32-bit counter would.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - Start());
    return static_cast<uint32_t>(static_cast<uint64_t>(elapsed.count()));
}

void SleepUntilTick(uint32_t due) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - Start());
    const auto ahead = static_cast<int32_t>(due - static_cast<uint32_t>(elapsed.count()));
    if (ahead > 0) {
        std::this_thread::sleep_until(Start() + elapsed + std::chrono::milliseconds(ahead));
    }
}
