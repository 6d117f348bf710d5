/*
 * Tests FileLock on a lock file in a scratch folder. A second lock on the same file gives up after
 * its wait while the first lives, and is held once the first is destroyed; letting go leaves the
 * file in place. A lock whose folder is missing is not held and makes no folder. Outside Windows,
 * a lock held by a forked child shuts out the parent and is freed when the child is killed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif

#include "system/FileLock.h"
#include "tests/support/ScratchFolder.h"

namespace {

using std::chrono::milliseconds;

TEST(FileLock, ExcludesASecondLockUntilTheFirstIsLetGo) {
    ScratchFolder folder;
    const std::filesystem::path lockFile = folder / "table.lock";
    {
        const FileLock first(lockFile, milliseconds(0));
        ASSERT_TRUE(first.Held());
        // Same process, same file: the wait of 50 ms runs out without the lock.
        const FileLock second(lockFile, milliseconds(50));
        EXPECT_FALSE(second.Held());
    }
    // Both earlier locks were destroyed at the end of the block above.
    const FileLock again(lockFile, milliseconds(0));
    EXPECT_TRUE(again.Held());
    EXPECT_TRUE(std::filesystem::is_regular_file(lockFile));
}

TEST(FileLock, WaitsForTheHolderToLetGo) {
    ScratchFolder folder;
    const std::filesystem::path lockFile = folder / "table.lock";
    // Held in an optional so the thread can destroy it at a moment of its choosing.
    std::optional<FileLock> first;
    first.emplace(lockFile, milliseconds(0));
    ASSERT_TRUE(first->Held());
    std::thread holder([&first] {
        std::this_thread::sleep_for(milliseconds(50));
        first.reset();
    });
    // The 60 s wait is far longer than the holder's 50 ms sleep, so this is held only if the lock
    // is taken once the first lets go.
    const FileLock second(lockFile, milliseconds(60000));
    holder.join();
    EXPECT_TRUE(second.Held());
    EXPECT_TRUE(std::filesystem::is_regular_file(lockFile));
}

TEST(FileLock, IsNotHeldWhereNoLockFileCanBeMade) {
    ScratchFolder folder;
    const FileLock lock(folder / "missing" / "table.lock", milliseconds(0));
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

#ifndef _WIN32
TEST(FileLock, ExcludesOtherProcessesAndIsLetGoWhenTheHolderIsKilled) {
    ScratchFolder folder;
    const std::filesystem::path lockFile = folder / "table.lock";
    // The child writes one byte here once it holds the lock, so the parent's check below never
    // runs before the child has tried.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FileLock lock(lockFile, milliseconds(0));
        const char held = lock.Held() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) {
            _exit(1);
        }
        // The child keeps the lock and never returns into the test framework; only the kill below
        // ends it.
        for (;;) {
            pause();
        }
    }
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(FileLock(lockFile, milliseconds(50)).Held());

    // SIGKILL runs no destructors in the child, so the lock taken below shows the release came
    // with the process's end.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(FileLock(lockFile, milliseconds(0)).Held());
}
#endif

}  // namespace
