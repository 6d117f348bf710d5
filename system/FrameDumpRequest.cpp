#include "system/FrameDumpRequest.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace {

// Written by a signal handler: a lock-free atomic is safe there.
std::atomic<bool> dumpRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

#ifdef SIGUSR1
extern "C" void OnFrameDumpSignal(int) {
    dumpRequested.store(true);
}
#endif

}  // namespace

std::string FrameDumpPath() {
    const char* path = std::getenv("WT_FRAME_DUMP");
    return path != nullptr ? std::string(path) : std::string();
}

void WatchFrameDumpRequests() {
#ifdef SIGUSR1
    // Without the hook SIGUSR1 keeps its usual meaning: it ends the program.
    if (!FrameDumpPath().empty()) {
        std::signal(SIGUSR1, OnFrameDumpSignal);
    }
#endif
}

bool TakeFrameDumpRequest() {
    return dumpRequested.exchange(false);
}
