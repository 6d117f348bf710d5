#include <gtest/gtest.h>

#include <SDL.h>

#include "display/Display.h"
#include "display/DisplayWindow.h"
#include "display/Surface.h"

namespace {

TEST(Display, NewDisplayHasADeviceAndNoPrimary) {
    Display display;
    EXPECT_NE(display.Device(), nullptr);
    EXPECT_EQ(display.Primary(), nullptr);
    EXPECT_FALSE(display.Presenting());
}

// Full screen or not, Startup remembers what was asked and Shutdown ends it; Shutdown is
// counted after a windowed start too.
TEST(Display, StartupRemembersFullScreenUntilShutdown) {
    for (const bool fullScreen : {true, false}) {
        Display display;
        ASSERT_TRUE(display.Startup(nullptr, 800, 600, fullScreen));
        EXPECT_EQ(display.FullScreen(), fullScreen);
        EXPECT_FALSE(display.Presenting()) << "no window: nothing to show the picture in";
        display.Shutdown();
        EXPECT_FALSE(display.FullScreen());
        EXPECT_EQ(display.ShutdownCount(), 1);
    }
}

TEST(Display, FailedPrimaryReportsFalseAndIsNotClipped) {
    Display display;
    EXPECT_FALSE(display.Startup(nullptr, 0, 600, true));
    ASSERT_NE(display.Primary(), nullptr);
    EXPECT_FALSE(display.Primary()->Sdl());
    EXPECT_FALSE(display.Primary()->Clipped());
}

// In memory the primary surface is an ordinary 800 x 600 surface and Draw copies into it.
TEST(Display, HeadlessDrawCopiesTheBackBufferIntoThePrimary) {
    Display display;
    ASSERT_TRUE(display.Startup(nullptr, 800, 600, true));
    Surface* primary = display.Primary();
    ASSERT_NE(primary, nullptr);
    EXPECT_TRUE(primary->Clipped());
    EXPECT_EQ(primary->Bounds(), (Rect{0, 0, 800, 600}));

    Surface back;
    ASSERT_TRUE(back.Create(display.Device(), 800, 600));
    back.Fill(0x00336699);
    back.SetPixel(799, 599, 0);
    back.SetPixel(0, 0, 0x00FFFFFF);
    display.Draw(back, back.Bounds());
    EXPECT_EQ(primary->PixelAt(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(primary->PixelAt(400, 300), 0x00336699u);
    EXPECT_EQ(primary->PixelAt(799, 599), 0u) << "presenting is opaque: black is copied";
    display.Shutdown();
    display.Draw(back, back.Bounds());
}

TEST(Display, DrawBeforeStartupDoesNothing) {
    Display display;
    Surface back;
    ASSERT_TRUE(back.Create(display.Device(), 8, 8));
    display.Draw(back, back.Bounds());
    EXPECT_EQ(display.Primary(), nullptr);
}

// The window's size and full-screen state, as the window system reports them.
Rect WindowSize(WindowHandle window) {
    Rect size;
    SDL_GetWindowSize(window, &size.Right, &size.Bottom);
    return size;
}

bool IsDesktopFullScreen(WindowHandle window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// With a real (dummy-driver) window: desktop full screen, a renderer, and back again.
TEST(WindowedDisplay, FullScreenStartPresentsAndShutdownGivesTheDesktopBack) {
    DisplayWindow window("Wordtumbler", 800, 600);
    ASSERT_NE(window.Handle(), nullptr) << window.Error();
    Display display;
    ASSERT_TRUE(display.Startup(window.Handle(), 800, 600, true));
    EXPECT_TRUE(IsDesktopFullScreen(window.Handle()));
    EXPECT_TRUE(display.Presenting());

    Surface back;
    ASSERT_TRUE(back.Create(display.Device(), 800, 600));
    back.Fill(0x00224488);
    display.Draw(back, back.Bounds());
    EXPECT_EQ(display.Primary()->PixelAt(10, 10), 0x00224488u);

    display.Shutdown();
    EXPECT_FALSE(IsDesktopFullScreen(window.Handle()));
    EXPECT_FALSE(display.Presenting()) << "the renderer must not outlive the game";
    EXPECT_EQ(WindowSize(window.Handle()), (Rect{0, 0, 800, 600}))
        << "the window gets its own size back";
    display.Draw(back, back.Bounds());
    EXPECT_FALSE(window.CloseRequested());
}

TEST(WindowedDisplay, WindowedStartKeepsTheWindowAsItIs) {
    DisplayWindow window("Wordtumbler", 800, 600);
    ASSERT_NE(window.Handle(), nullptr) << window.Error();
    Display display;
    ASSERT_TRUE(display.Startup(window.Handle(), 800, 600, false));
    EXPECT_FALSE(IsDesktopFullScreen(window.Handle()));
    EXPECT_TRUE(display.Presenting());
    EXPECT_EQ(WindowSize(window.Handle()), (Rect{0, 0, 800, 600}));
    display.Shutdown();
}

}  // namespace
