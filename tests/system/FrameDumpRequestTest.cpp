#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "system/FrameDumpRequest.h"

#if !defined(_WIN32) && defined(SIGUSR1)
namespace {

// WT_FRAME_DUMP set (or unset, with a null value) for one test, and SIGUSR1's handler,
// both put back afterwards.
class FrameDumpHook final {
  public:
    explicit FrameDumpHook(const char* value) : handler_(std::signal(SIGUSR1, SIG_IGN)) {
        if (const char* old = std::getenv("WT_FRAME_DUMP")) {
            old_ = old;
        }
        Set(value);
        TakeFrameDumpRequest();  // none left over from another test
    }
    ~FrameDumpHook() {
        Set(old_ ? old_->c_str() : nullptr);
        std::signal(SIGUSR1, handler_);
    }
    FrameDumpHook(const FrameDumpHook&) = delete;
    FrameDumpHook& operator=(const FrameDumpHook&) = delete;

  private:
    static void Set(const char* value) {
        if (value != nullptr) {
            setenv("WT_FRAME_DUMP", value, 1);
        } else {
            unsetenv("WT_FRAME_DUMP");
        }
    }

    void (*handler_)(int);
    std::optional<std::string> old_;
};

// A player's program: SIGUSR1 keeps the handler it had (ignored here, so that the test
// lives through it), and no request is ever taken.
TEST(FrameDumpRequest, OffWithoutAFileToWrite) {
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(value == nullptr ? "unset" : "empty");
        FrameDumpHook hook(value);
        EXPECT_EQ(FrameDumpPath(), "");
        WatchFrameDumpRequests();
        EXPECT_EQ(std::signal(SIGUSR1, SIG_IGN), SIG_IGN) << "the handler was replaced";
        std::raise(SIGUSR1);
        EXPECT_FALSE(TakeFrameDumpRequest());
    }
}

// Each signal is one request, taken once; signals before a take count as one; watching
// again changes nothing.
TEST(FrameDumpRequest, EachSignalIsTakenOnce) {
    FrameDumpHook hook("/somewhere/frame.bmp");
    EXPECT_EQ(FrameDumpPath(), "/somewhere/frame.bmp");
    WatchFrameDumpRequests();
    WatchFrameDumpRequests();
    EXPECT_FALSE(TakeFrameDumpRequest());
    std::raise(SIGUSR1);
    EXPECT_TRUE(TakeFrameDumpRequest());
    EXPECT_FALSE(TakeFrameDumpRequest());
    std::raise(SIGUSR1);
    std::raise(SIGUSR1);
    EXPECT_TRUE(TakeFrameDumpRequest());
    EXPECT_FALSE(TakeFrameDumpRequest());
}

}  // namespace
#endif
