#include "system/FileLock.h"

#include <algorithm>
#include <thread>

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Calls tryLock until it succeeds or patience runs out, sleeping a little longer after
// each miss (from 1 ms up to 20 ms): the lock is held only for the moment a small file is
// read and written, so most waits end within the first few tries.
template <typename TryLock>
bool TryUntil(std::chrono::milliseconds patience, TryLock tryLock) {
    const Clock::time_point deadline = Clock::now() + patience;
    std::chrono::milliseconds pause(1);
    while (!tryLock()) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

#ifdef _WIN32

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience) {
    HANDLE handle = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        handle = CreateFileW(lockFile.c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (handle == INVALID_HANDLE_VALUE) {
        return;
    }
    handle_ = handle;
    held_ = TryUntil(patience, [handle] {
        OVERLAPPED whole = {};
        return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                          &whole) != 0;
    });
}

FileLock::~FileLock() {
    if (handle_ == nullptr) {
        return;
    }
    if (held_) {
        OVERLAPPED whole = {};
        UnlockFileEx(handle_, 0, 1, 0, &whole);
    }
    CloseHandle(handle_);
}

#else

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience) {
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EACCES) {
        // A lock file someone else created and left read-only still locks.
        fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        return;
    }
    fd_ = fd;
    held_ = TryUntil(patience, [fd] { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; });
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        // Closing the only descriptor of the open file lets the lock go.
        ::close(fd_);
    }
}

#endif
