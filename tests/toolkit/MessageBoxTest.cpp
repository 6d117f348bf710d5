#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "toolkit/MessageBox.h"

namespace {

// Runs ShowMessageBox on its own thread; a box that waits for a click nobody can give
// would hang the whole test run, so that is reported and the run stopped.
std::string ShowAndCaptureError(WindowHandle parent, const std::string& text) {
    ::testing::internal::CaptureStderr();
    auto shown = std::async(std::launch::async, [&] { ShowMessageBox(parent, text); });
    if (shown.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fputs("ShowMessageBox hangs without a display\n", stdout);
        std::fflush(stdout);
        std::_Exit(1);
    }
    return ::testing::internal::GetCapturedStderr();
}

TEST(MessageBox, WithoutAScreenTheTextGoesToTheErrorStream) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("parent", 0, 0, 80, 60, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(ShowAndCaptureError(nullptr, "Error loading blueyellow.bmp"),
              "Wordtumbler: Error loading blueyellow.bmp\n");
    EXPECT_EQ(ShowAndCaptureError(window, "Error initializing DirectMusic"),
              "Wordtumbler: Error initializing DirectMusic\n");

    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
