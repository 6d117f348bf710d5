#include "system/QuitRequest.h"

#include <atomic>
#include <csignal>

namespace {

// Written by a signal handler: a lock-free atomic is safe there.
std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnQuitSignal(int) {
    quitRequested.store(true);
}

}  // namespace

void InstallQuitSignals() {
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGINT, OnQuitSignal);
#ifdef SIGHUP
    std::signal(SIGHUP, OnQuitSignal);
#endif
}

void RequestQuit() {
    quitRequested.store(true);
}

bool QuitRequested() {
    return quitRequested.load();
}
