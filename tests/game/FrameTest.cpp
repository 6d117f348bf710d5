// Frame composition: the background is restored where balls were, the panel shows the
// score and pause, and the finished picture reaches the screen.

#include "display/Surface.h"
#include "display/Display.h"
#include "tests/game/ReadyGame.h"
#include "tests/golden/GoldenPicture.h"

namespace {

using FrameTest = ReadyGame;

// Pixels of the back buffer in a rectangle that differ from the background picture.
int ChangedPixels(const FormMain& form, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    int changed = 0;
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) {
            changed += form.BackBuffer->PixelAt(x, y) != form.Backdrop->PixelAt(x, y) ? 1 : 0;
        }
    }
    return changed;
}

// The rightmost column of the panel's first text line that holds a drawn pixel.
int32_t RightmostText(const FormMain& form) {
    for (int32_t x = 399; x >= 0; --x) {
        if (ChangedPixels(form, x, 0, x + 1, 20) > 0) {
            return x;
        }
    }
    return -1;
}

TEST_F(FrameTest, ABallMovedToTheWordDisplayLeavesNoTraceOnItsCell) {
    Place('M', 590, 560);
    form.ActiveBall = -1;
    Frame();
    ASSERT_GT(ChangedPixels(form, 590, 560, 630, 600), 0);  // drawn at its cell
    form.BallState[0] = 2;
    form.BallParkX[0] = 100;
    form.BallParkY[0] = 400;
    Frame();
    EXPECT_EQ(ChangedPixels(form, 590, 560, 630, 600), 0);
    EXPECT_GT(ChangedPixels(form, 100, 400, 140, 440), 0);
    ExpectGoldenPicture("frame-word-display", 800, 600, PicturePixels(*form.BackBuffer));
}

TEST_F(FrameTest, WhilePausedThePanelSaysSoAfterTheScore) {
    form.Score = 120;
    Frame();
    const int32_t playing = RightmostText(form);
    form.Paused = true;
    Frame();
    const int32_t paused = RightmostText(form);
    EXPECT_GT(playing, 60);
    EXPECT_GT(paused, playing + 20);
    form.Paused = false;
    Frame();
    EXPECT_EQ(RightmostText(form), playing);  // the panel is restored every frame
    ExpectGoldenPicture("frame-panel", 800, 600, PicturePixels(*form.BackBuffer));
}

TEST_F(FrameTest, TheFinishedPictureIsPresented) {
    Place('M', 300, 300);
    form.ActiveBall = -1;
    Frame();
    const Surface* screen = form.TheDisplay->Primary();
    ASSERT_NE(screen, nullptr);
    for (int32_t y = 0; y < 600; y += 37) {
        for (int32_t x = 0; x < 800; x += 41) {
            ASSERT_EQ(screen->PixelAt(x, y), form.BackBuffer->PixelAt(x, y)) << x << "," << y;
        }
    }
    ExpectGoldenPicture("frame-presented", 800, 600, PicturePixels(*form.BackBuffer));
}

TEST_F(FrameTest, AFreedBallInThePanelNeverCoversTheTexts) {
    Place('M', 40, 200);
    form.BallState[0] = 3;  // blanked and left at (1, 1), inside the panel
    form.ActiveBall = -1;
    Frame();
    const int before = ChangedPixels(form, 0, 0, 60, 20);
    Frame();
    Frame();
    EXPECT_GT(before, 0);
    EXPECT_EQ(ChangedPixels(form, 0, 0, 60, 20), before);
    ExpectGoldenPicture("frame-freed-ball", 800, 600, PicturePixels(*form.BackBuffer));
}

}  // namespace
