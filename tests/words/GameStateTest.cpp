/*
 * Checks FormMain's pixel-to-board geometry and its ResetGame. Two parameterised tables pin
 * BallColumn and BallRow to exact results, including both ends of int32_t. A fixture then fills a
 * FormMain built on a FakeGameHost with values that differ from the reset ones, so three tests can
 * tell which members ResetGame clears and which it must keep as they were.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <memory>

#include "game/FormMain.h"
#include "display/Sprite.h"
#include "tests/support/FakeGameHost.h"

namespace {

// One table row: a pixel coordinate and the board index the function under test must return for
// it.
struct GeometryCase {
    int32_t position;
    int32_t expected;
};

// gtest calls PrintTo to name a failing parameter, so a failure reads as "position is expected"
// rather than as raw bytes.
void PrintTo(const GeometryCase& c, std::ostream* out) {
    *out << c.position << " is " << c.expected;
}

class BallColumnTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(BallColumnTest, FloorsAndCapsAtTheDiscardColumn) {
    EXPECT_EQ(FormMain::BallColumn(GetParam().position), GetParam().expected)
        << "x " << GetParam().position;
}

// Every row fits floor((x − 432) / 40) capped at 7. For example, 711 gives 279 / 40 = 6.975,
// floored to 6, while 712 gives exactly 7 and 5000 is capped there. INT32_MIN gives −2147484080 /
// 40 = −53687102 exactly, which holds only if the subtraction does not wrap in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, BallColumnTest,
    ::testing::Values(GeometryCase{470, 0}, GeometryCase{471, 0}, GeometryCase{472, 1},
                      GeometryCase{511, 1}, GeometryCase{512, 2}, GeometryCase{591, 3},
                      GeometryCase{592, 4}, GeometryCase{671, 5}, GeometryCase{672, 6},
                      GeometryCase{710, 6}, GeometryCase{711, 6}, GeometryCase{712, 7},
                      GeometryCase{750, 7}, GeometryCase{759, 7}, GeometryCase{5000, 7},
                      // Left of the board the floor keeps going down, it does not stop at 0.
                      GeometryCase{432, 0}, GeometryCase{431, -1}, GeometryCase{392, -1},
                      GeometryCase{391, -2}, GeometryCase{0, -11}, GeometryCase{INT32_MAX, 7},
                      GeometryCase{INT32_MIN, -53687102}));

class BallRowTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(BallRowTest, RoundsHalfToEven) {
    EXPECT_EQ(FormMain::BallRow(GetParam().position), GetParam().expected)
        << "Y " << GetParam().position;
}

// Every row fits (y − 80) / 40 rounded half to even, with no cap. So 60 gives −0.5 → 0, 100 gives
// 0.5 → 0, 140 gives 1.5 → 2, 180 gives 2.5 → 2, 59 gives −0.525 → −1, and 20 gives −1.5 → −2.
INSTANTIATE_TEST_SUITE_P(
    Table, BallRowTest,
    ::testing::Values(GeometryCase{80, 0}, GeometryCase{60, 0}, GeometryCase{59, -1},
                      GeometryCase{61, 0}, GeometryCase{99, 0}, GeometryCase{100, 0},
                      GeometryCase{101, 1}, GeometryCase{120, 1}, GeometryCase{139, 1},
                      GeometryCase{140, 2}, GeometryCase{180, 2}, GeometryCase{181, 3},
                      GeometryCase{220, 4}, GeometryCase{540, 12}, GeometryCase{560, 12},
                      GeometryCase{580, 12}, GeometryCase{581, 13}, GeometryCase{20, -2},
                      GeometryCase{40, -1}, GeometryCase{INT32_MAX, 53687089},
                      GeometryCase{INT32_MIN, -53687093}));

class ResetGameTest : public ::testing::Test {
  protected:
    // A game in full swing: every member ResetGame touches or must leave alone is set to
    // something other than its reset value.
    void SetUp() override {
        // Only slots 0 to 2 get sprites. Slot 1 sits at x 510, y 520, which the last test checks
        // is untouched by the reset.
        for (int slot = 0; slot < 3; ++slot) {
            form.Balls[slot] = std::make_unique<Sprite>();
            form.Balls[slot]->x(470 + 40 * slot);
            form.Balls[slot]->Y(520);
        }
        form.BallSpin.fill(1);
        form.BallState.fill(2);
        form.BallLetter.fill('Q');
        for (auto& column : form.Board) {
            column.fill('Z');
        }
        for (auto& column : form.BoardBall) {
            column.fill(17);
        }
        form.BallParkX.fill(220);
        form.BallParkY.fill(200);
        form.LastBall = 42;
        form.BallQueue.fill(7);
        form.ActiveBall = 9;
        form.MoveLeft = form.MoveRight = form.DropNow = form.AnimPhase = true;
        form.Score = 1234;
        form.WordCount = 56;
        form.SpawnInterval = 1600;
        form.Paused = true;
        form.PauseStart = 999;
        form.GameOver = true;
        form.Running = true;
        form.TrackNumber = 4;
        form.GameClock.LastSecond = 31000;
        form.GameClock.Elapsed = 32000;
        form.GameClock.NextSpawn = 33000;
        // Three words and a matching count, so the last test can check that the list is still
        // searchable after the reset.
        form.Dictionary.LoadFromText("CAT\nDOG\nEEL\n");
        form.DictionaryCount = 3;
    }

    // Declared before form, which is built from it, so host is constructed first and destroyed
    // last.
    FakeGameHost host;
    FormMain form{host};
};

// The loops run over kBallSlots, kColumns and kRows rather than only the three slots SetUp filled.
// Any slot or cell that ResetGame skips, row 13 included, then still holds its SetUp value and
// fails.
TEST_F(ResetGameTest, ClearsEverySlotAndEveryCellIncludingRow13) {
    form.ResetGame();
    for (int slot = 0; slot < FormMain::kBallSlots; ++slot) {
        EXPECT_EQ(form.BallSpin[slot], 0) << slot;
        EXPECT_EQ(form.BallState[slot], 0) << slot;
        EXPECT_EQ(form.BallLetter[slot], FormMain::kEmptyCell) << slot;
        EXPECT_EQ(form.BallParkX[slot], 0) << slot;
        EXPECT_EQ(form.BallParkY[slot], 0) << slot;
    }
    for (int column = 0; column < FormMain::kColumns; ++column) {
        for (int row = 0; row < FormMain::kRows; ++row) {
            EXPECT_EQ(form.Board[column][row], FormMain::kEmptyCell) << column << "," << row;
            EXPECT_EQ(form.BoardBall[column][row], 0) << column << "," << row;
        }
    }
}

TEST_F(ResetGameTest, ClearsControlAndCounters) {
    form.ResetGame();
    EXPECT_EQ(form.ActiveBall, 0);
    EXPECT_FALSE(form.MoveLeft);
    EXPECT_FALSE(form.MoveRight);
    EXPECT_FALSE(form.DropNow);
    EXPECT_FALSE(form.AnimPhase);
    EXPECT_EQ(form.Score, 0);
    EXPECT_EQ(form.WordCount, 0);
    EXPECT_EQ(form.SpawnInterval, 0);
    EXPECT_FALSE(form.GameOver);
    EXPECT_EQ(form.PauseStart, 0);
}

TEST_F(ResetGameTest, LeavesSpritesQueueFlagsClockAndWordListAlone) {
    // The address is recorded first so the ASSERT can tell a kept sprite from one replaced at the
    // same position.
    const Sprite* sprite1 = form.Balls[1].get();
    form.ResetGame();
    ASSERT_EQ(form.Balls[1].get(), sprite1);
    EXPECT_EQ(form.Balls[1]->x(), 510);
    EXPECT_EQ(form.Balls[1]->Y(), 520);
    EXPECT_EQ(form.LastBall, 42);
    for (int16_t entry : form.BallQueue) {
        EXPECT_EQ(entry, 7);
    }
    EXPECT_TRUE(form.Paused);
    EXPECT_TRUE(form.Running);
    EXPECT_EQ(form.TrackNumber, 4);
    // The next game's clock carries the last once-a-second mark over.
    EXPECT_EQ(form.GameClock.LastSecond, 31000);
    EXPECT_EQ(form.GameClock.Elapsed, 32000);
    EXPECT_EQ(form.GameClock.NextSpawn, 33000);
    EXPECT_EQ(form.DictionaryCount, 3);
    EXPECT_TRUE(form.IsWord("DOG"));
}

}  // namespace
