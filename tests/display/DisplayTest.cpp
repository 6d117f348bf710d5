#include <gtest/gtest.h>

#include <SDL.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "display/Display.h"
#include "display/DisplayWindow.h"
#include "display/PictureScaler.h"
#include "display/RendererPresenter.h"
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

// Only what changed is compared and copied: the same picture again changes nothing, a
// moved square changes its old and new places only, and the primary still ends up equal
// to the picture drawn.
TEST(Display, DrawFindsOnlyWhatChanged) {
    Display display;
    ASSERT_TRUE(display.Startup(nullptr, 800, 600, true));
    Surface back;
    ASSERT_TRUE(back.Create(display.Device(), 800, 600));
    back.Fill(0x00336699);
    // The first picture counts whole, whatever places were noted, even after a repaint.
    display.Repaint();
    display.Draw(back, back.Bounds(), {});
    EXPECT_EQ(display.Primary()->PixelAt(400, 300), 0x00336699u);
    display.Draw(back, back.Bounds());
    EXPECT_TRUE(display.LastChanges().empty());

    auto square = [&](int32_t left, int32_t top, uint32_t colour) {
        for (int32_t y = top; y < top + 40; ++y) {
            for (int32_t x = left; x < left + 40; ++x) {
                back.SetPixel(x, y, colour);
            }
        }
    };
    square(100, 100, 0x00FF0000);
    display.Draw(back, back.Bounds());
    square(100, 100, 0x00336699);
    square(500, 300, 0x00FF0000);
    // Told where it drew, the display looks nowhere else.
    display.Draw(back, back.Bounds(), {Rect{100, 100, 140, 140}, Rect{500, 300, 540, 340}});
    EXPECT_EQ(display.LastChanges(),
              (std::vector<Rect>{Rect{96, 96, 144, 144}, Rect{496, 288, 544, 352}}));
    for (const auto& [x, y] : {std::pair{120, 120}, std::pair{520, 320}, std::pair{0, 0}}) {
        EXPECT_EQ(display.Primary()->PixelAt(x, y), back.PixelAt(x, y)) << x << "," << y;
    }
}

// The window's own pixels, as the software path leaves them after several frames sent a
// changed place at a time, are exactly a whole scaling of the last picture: no stale
// place, no torn square; the bars beside it stay black. Also after a resize.
TEST(WindowedDisplay, SoftwarePathShowsExactlyTheLastPicture) {
    DisplayWindow window("Wordtumbler", 800, 600);
    ASSERT_NE(window.Handle(), nullptr) << window.Error();
    Display display;
    ASSERT_TRUE(display.Startup(window.Handle(), 800, 600, false, PresentPath::Software));
    EXPECT_EQ(display.Path(), PresentPath::Software);
    SDL_SetWindowSize(window.Handle(), 1000, 640);  // 853 x 640 of picture, bars left and right
    Surface back;
    ASSERT_TRUE(back.Create(display.Device(), 800, 600));
    for (int32_t y = 0; y < 600; ++y) {
        for (int32_t x = 0; x < 800; ++x) {
            back.SetPixel(x, y, static_cast<uint32_t>(x * 7 + y * 13) & 0xFFFFFF);
        }
    }
    for (int32_t frame = 0; frame < 12; ++frame) {
        std::vector<Rect> drawn;
        for (int32_t ball = 0; ball < 5; ++ball) {
            const int32_t left = 50 + ball * 150 + frame * 3;
            const int32_t top = 20 + ball * 100 + frame * 5;
            for (int32_t y = top; y < top + 40; ++y) {
                for (int32_t x = left; x < left + 40; ++x) {
                    back.SetPixel(x, y, 0x00FF00FFu - static_cast<uint32_t>(frame * 0x10));
                }
            }
            drawn.push_back(Rect{left, top, left + 40, top + 40});
        }
        display.Draw(back, back.Bounds(), drawn);
    }
    SDL_Surface* screen = SDL_GetWindowSurface(window.Handle());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->w, 1000);
    ASSERT_EQ(screen->h, 640);
    PictureScaler scaler;
    scaler.Configure(800, 600, 853, 640);
    std::vector<uint32_t> expected(853 * 640);
    scaler.Scale(static_cast<const uint32_t*>(back.Sdl()->pixels), back.Sdl()->pitch,
                 expected.data(), 853 * 4, Rect{0, 0, 853, 640}, 0);
    int32_t wrong = 0;
    for (int32_t y = 0; y < 640; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(screen->pixels) +
                                              static_cast<ptrdiff_t>(y) * screen->pitch);
        for (int32_t x = 0; x < 1000; ++x) {
            const bool inside = x >= 73 && x < 73 + 853;
            const uint32_t want = inside ? expected[static_cast<size_t>(y * 853 + x - 73)] : 0;
            wrong += (row[x] & 0xFFFFFFu) != want;
        }
    }
    EXPECT_EQ(wrong, 0);
    display.Shutdown();
}

// Forced to software, the display never makes a renderer; asked for hardware where no
// graphics card renderer can be made (the dummy driver's renderer draws on the
// processor), it still shows the picture, by the software path.
TEST(WindowedDisplay, PathIsChosenAndAlwaysShowsThePicture) {
    for (const PresentPath asked :
         {PresentPath::Software, PresentPath::Automatic, PresentPath::Hardware}) {
        DisplayWindow window("Wordtumbler", 800, 600);
        ASSERT_NE(window.Handle(), nullptr) << window.Error();
        Display display;
        ASSERT_TRUE(display.Startup(window.Handle(), 800, 600, false, asked));
        EXPECT_TRUE(display.Presenting());
        EXPECT_NE(display.Path(), PresentPath::Automatic);
        if (asked == PresentPath::Software) {
            EXPECT_EQ(display.Path(), PresentPath::Software);
            EXPECT_EQ(SDL_GetRenderer(window.Handle()), nullptr);
        }
        display.Shutdown();
        EXPECT_EQ(display.Path(), PresentPath::Automatic);
    }
}

TEST(RendererPresenter, RenderersThatDrawOnTheProcessorAreKnownByName) {
    struct Case {
        const char* name;
        bool processor;
    };
    for (const Case& c :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
          Case{"Mesa X11 swrast", true}, Case{"Software Rasterizer", true},
          Case{"GDI Generic", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
          Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
          Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false}}) {
        EXPECT_EQ(RendererPresenter::ProcessorRendererName(c.name), c.processor) << c.name;
    }
}

}  // namespace
