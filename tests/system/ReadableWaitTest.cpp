// Sleeping on a descriptor: the event pump sleeps on the window system's connection.

#include <gtest/gtest.h>

#include "system/ReadableWait.h"

#if !defined(_WIN32)
#include <unistd.h>

namespace {

TEST(WaitUntilReadable, WakesForDataAndOtherwiseWaitsTheTimeOut) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    EXPECT_FALSE(WaitUntilReadable(ends[0], 20)) << "nothing to read";
    ASSERT_EQ(write(ends[1], "x", 1), 1);
    EXPECT_TRUE(WaitUntilReadable(ends[0], 5000));
    close(ends[0]);
    close(ends[1]);
    EXPECT_FALSE(WaitUntilReadable(-1, 0)) << "no descriptor: nothing to wait for";
}

}  // namespace
#endif
