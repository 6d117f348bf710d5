// Frame composition: the background is restored where balls were, the panel shows the
// score and pause, and the finished picture reaches the screen.

#include <gtest/gtest.h>

#include "display/Display.h"
#include "display/Surface.h"
#include "screens/GameScreen.h"
#include "tests/golden/GoldenPicture.h"
#include "tests/support/FakeGameScreenHost.h"

namespace {

// A game screen whose start-up has run (display, back buffer, backdrop, word list, a game
// started at tick 0), so that a test can place balls and run frames by hand.
class GameScreenFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.StartUp());
        ASSERT_TRUE(host.messages.empty());
        ASSERT_NE(screen.BackBuffer(), nullptr);
    }

    // A live ball with the given letter ('A' to 'Z') in the lowest free slot, queued, at
    // (x, y), standing still.
    Ball& Place(char letter, int32_t x, int32_t y) {
        game.SpawnBall(static_cast<char>(letter - 'A' + 'a'), x, y);
        Ball& ball = state.balls[state.lastBall];
        ball.speedX = 0;
        ball.speedY = 0;
        return ball;
    }

    void Frame() {
        ms += 26;
        game.RunFrame(ms);
    }

    // Pixels of the back buffer in a rectangle that differ from the background picture.
    int ChangedPixels(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
        int changed = 0;
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                changed +=
                    screen.BackBuffer()->PixelAt(x, y) != screen.Backdrop()->PixelAt(x, y) ? 1 : 0;
            }
        }
        return changed;
    }

    // The rightmost column of the panel's first text line that holds a drawn pixel.
    int32_t RightmostText() const {
        for (int32_t x = 399; x >= 0; --x) {
            if (ChangedPixels(x, 0, x + 1, 20) > 0) {
                return x;
            }
        }
        return -1;
    }

    void ExpectGolden(const std::string& name) const {
        ExpectGoldenPicture(name, 800, 600, PicturePixels(*screen.BackBuffer()));
    }

    FakeGameScreenHost host;
    GameScreen screen{host};
    Game& game = screen.SetupGame();
    GameState& state = game.Setup();
    int32_t ms = 1;
};

TEST_F(GameScreenFrameTest, ABallMovedToTheWordDisplayLeavesNoTraceOnItsCell) {
    Place('M', 590, 560);
    state.activeBall = -1;
    Frame();
    ASSERT_GT(ChangedPixels(590, 560, 630, 600), 0);  // drawn at its cell
    state.balls[0].state = Ball::kInWord;
    state.balls[0].parkX = 100;
    state.balls[0].parkY = 400;
    Frame();
    EXPECT_EQ(ChangedPixels(590, 560, 630, 600), 0);
    EXPECT_GT(ChangedPixels(100, 400, 140, 440), 0);
    ExpectGolden("frame-word-display");
}

TEST_F(GameScreenFrameTest, WhilePausedThePanelSaysSoAfterTheScore) {
    state.score = 120;
    Frame();
    const int32_t playing = RightmostText();
    state.paused = true;
    Frame();
    const int32_t paused = RightmostText();
    EXPECT_GT(playing, 60);
    EXPECT_GT(paused, playing + 20);
    state.paused = false;
    Frame();
    EXPECT_EQ(RightmostText(), playing);  // the panel is restored every frame
    ExpectGolden("frame-panel");
}

TEST_F(GameScreenFrameTest, TheFinishedPictureIsPresented) {
    Place('M', 300, 300);
    state.activeBall = -1;
    Frame();
    const Surface* picture = screen.GetDisplay()->Primary();
    ASSERT_NE(picture, nullptr);
    for (int32_t y = 0; y < 600; y += 37) {
        for (int32_t x = 0; x < 800; x += 41) {
            ASSERT_EQ(picture->PixelAt(x, y), screen.BackBuffer()->PixelAt(x, y)) << x << "," << y;
        }
    }
    ExpectGolden("frame-presented");
}

TEST_F(GameScreenFrameTest, AFreedBallInThePanelNeverCoversTheTexts) {
    Place('M', 40, 200);
    state.balls[0].state = Ball::kToBlank;  // blanked and left at (1, 1), inside the panel
    state.activeBall = -1;
    Frame();
    const int before = ChangedPixels(0, 0, 60, 20);
    Frame();
    Frame();
    EXPECT_GT(before, 0);
    EXPECT_EQ(ChangedPixels(0, 0, 60, 20), before);
    ExpectGolden("frame-freed-ball");
}

// Only the places where something was drawn differently reach the display, yet what it
// shows is the whole frame: balls moving, standing, turning to their next picture, the
// panel changing, a pause (whose frames are not drawn again) and going on after it.
TEST_F(GameScreenFrameTest, TheScreenAlwaysShowsTheWholeFrame) {
    Place('M', 300, 300);  // stands still
    Ball& falling = Place('Q', 500, 100);
    falling.speedY = 3;
    Ball& rolling = Place('Z', 20, 70);
    rolling.speedX = 4;
    state.activeBall = -1;
    const Surface* shown = nullptr;
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 10) {
            state.score = 12345;
        }
        state.paused = frame >= 20 && frame < 30;
        Frame();
        shown = screen.GetDisplay()->Primary();
        ASSERT_NE(shown, nullptr);
        int32_t wrong = 0;
        for (int32_t y = 0; y < 600; ++y) {
            for (int32_t x = 0; x < 800; ++x) {
                wrong += shown->PixelAt(x, y) != screen.BackBuffer()->PixelAt(x, y) ? 1 : 0;
            }
        }
        ASSERT_EQ(wrong, 0) << "frame " << frame;
    }
}

}  // namespace
