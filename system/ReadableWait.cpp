/*
 * Waits with poll on POSIX systems and sleeps the whole timeout on Windows.
 */
#include "system/ReadableWait.h"

#if defined(_WIN32)
#include <chrono>
#include <thread>
#else
#include <poll.h>
#endif

bool WaitUntilReadable(int descriptor, int timeoutMs) {
#if defined(_WIN32)
    (void)descriptor;
    std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    return false;
#else
    pollfd watched{descriptor, POLLIN, 0};
    // poll returns 0 on timeout and -1 on error, so only a positive count means the descriptor is
    // ready.
    return poll(&watched, 1, timeoutMs) > 0;
#endif
}
