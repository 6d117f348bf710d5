#pragma once

#include <chrono>
#include <filesystem>

// An exclusive lock that copies of the program sharing a folder take before they change a
// file there, held from construction until destruction. It is taken on a lock file of its
// own (created if need be, never replaced or removed) so that the file it guards can be
// replaced while the lock is held. It excludes other processes and other FileLocks of the
// same process alike (flock on POSIX, LockFileEx on Windows), and it is let go when the
// process ends, however it ends.
class FileLock final {
  public:
    // Waits at most `patience` for the lock, so that a copy stuck while holding it cannot
    // hang the others. Held() tells whether the lock was taken; it is not when the lock
    // file cannot be created or opened (a missing or read-only folder), or the wait ran out.
    FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return held_; }

  private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
    bool held_ = false;
};
