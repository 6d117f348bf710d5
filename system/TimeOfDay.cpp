#include "system/TimeOfDay.h"

#include <chrono>

int SecondOfMinute() {
    // Time zones differ from universal time by whole minutes, so the second of the
    // minute is the same in local time; no calendar conversion is needed.
    using namespace std::chrono;
    auto seconds = duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch());
    return static_cast<int>(seconds.count() % 60);
}
