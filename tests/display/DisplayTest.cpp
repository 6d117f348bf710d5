#include <gtest/gtest.h>

#include "display/DisplayDevice.h"
#include "display/DisplayWindow.h"
#include "display/Surface.h"
#include "display/Display.h"

namespace {

TEST(Display, NewDisplayHasADeviceAndNoPrimary) {
    Display display;
    ASSERT_NE(display.Device(), nullptr);
    EXPECT_EQ(display.Device()->BitsPerPixel(), 32);
    EXPECT_EQ(display.Primary(), nullptr);
    EXPECT_NE(display.DXObj(), nullptr);
}

TEST(Display, FullScreenDepthIsOneToThirtyTwoElseThirtyTwo) {
    const struct {
        int32_t asked;
        int32_t used;
    } cases[] = {{0, 32}, {-1, 32}, {33, 32}, {16, 16}, {1, 1}, {32, 32}, {INT32_MIN, 32}};
    for (const auto& c : cases) {
        Display display;
        ASSERT_TRUE(display.Startup(nullptr, 800, 600, c.asked, true));
        EXPECT_EQ(display.DisplayModeBitsPerPixel(), c.used) << c.asked;
        EXPECT_EQ(display.Device()->BitsPerPixel(), c.used) << c.asked;
        EXPECT_TRUE(display.FullScreen());
        EXPECT_TRUE(display.CooperationExclusive());
    }
}

TEST(Display, WindowedStartLeavesTheModeAloneButShutdownStillRestores) {
    Display display;
    ASSERT_TRUE(display.Startup(nullptr, 800, 600, 16, false));
    EXPECT_EQ(display.DisplayModeBitsPerPixel(), 0);
    EXPECT_FALSE(display.FullScreen());
    EXPECT_FALSE(display.CooperationExclusive());
    display.Shutdown();
    EXPECT_EQ(display.RestoreDisplayModeCount(), 1);
    EXPECT_FALSE(display.CooperationExclusive());
}

TEST(Display, FailedPrimaryReportsFalseAndHasNoClipper) {
    Display display;
    EXPECT_FALSE(display.Startup(nullptr, 0, 600, 32, true));
    ASSERT_NE(display.Primary(), nullptr);
    EXPECT_FALSE(display.Primary()->Sdl());
    EXPECT_FALSE(display.Primary()->Clipped());
}

// In memory the primary surface is an ordinary 800 x 600 surface and Draw copies into it.
TEST(Display, HeadlessDrawCopiesTheBackBufferIntoThePrimary) {
    Display display;
    ASSERT_TRUE(display.Startup(nullptr, 800, 600, 32, true));
    Surface* primary = display.Primary();
    ASSERT_NE(primary, nullptr);
    EXPECT_TRUE(primary->Clipped());
    EXPECT_EQ(primary->Bounds(), (Rect{0, 0, 800, 600}));
    EXPECT_EQ(display.ScreenRect(), (Rect{0, 0, 800, 600}));

    Surface back;
    ASSERT_TRUE(back.Create(display.Device(), 800, 600, false));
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

// With a real (dummy-driver) window: desktop full screen, a renderer, and back again.
TEST(WindowedDisplay, FullScreenStartPresentsAndShutdownGivesTheDesktopBack) {
    DisplayWindow window("Wordtumbler", 800, 600);
    ASSERT_NE(window.Handle(), nullptr) << window.Error();
    Display display;
    ASSERT_TRUE(display.Startup(window.Handle(), 800, 600, 32, true));
    EXPECT_TRUE(window.IsDesktopFullScreen());
    EXPECT_TRUE(display.Presenting());

    Surface back;
    ASSERT_TRUE(back.Create(display.Device(), 800, 600, false));
    back.Fill(0x00224488);
    display.Draw(back, back.Bounds());
    EXPECT_EQ(display.Primary()->PixelAt(10, 10), 0x00224488u);

    display.Shutdown();
    EXPECT_FALSE(window.IsDesktopFullScreen());
    EXPECT_FALSE(display.Presenting()) << "the renderer must not outlive the game";
    const Rect after = display.ScreenRect();
    EXPECT_EQ(after.Right - after.Left, 800) << "the window gets its own size back";
    EXPECT_EQ(after.Bottom - after.Top, 600);
    display.Draw(back, back.Bounds());
    EXPECT_FALSE(window.CloseRequested());
}

TEST(WindowedDisplay, WindowedStartKeepsTheWindowAsItIs) {
    DisplayWindow window("Wordtumbler", 800, 600);
    ASSERT_NE(window.Handle(), nullptr) << window.Error();
    Display display;
    ASSERT_TRUE(display.Startup(window.Handle(), 800, 600, 32, false));
    EXPECT_FALSE(window.IsDesktopFullScreen());
    EXPECT_TRUE(display.Presenting());
    const Rect screen = display.ScreenRect();
    EXPECT_EQ(screen.Right - screen.Left, 800);
    EXPECT_EQ(screen.Bottom - screen.Top, 600);
    display.Shutdown();
}

}  // namespace
