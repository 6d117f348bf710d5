// The keys: requests for the next frame, pause, Escape and the board dump.

#include <gtest/gtest.h>

#include <string>

#include "rules/Keys.h"
#include "tests/rules/TestGame.h"

namespace {

// Derives from TestGame too, so each test has its own game and state.
class KeyDownTest : public ::testing::Test, protected TestGame {};

struct KeyCase {
    const char* name;
    int16_t code;
    int32_t activeX;  // -1: no active ball
    bool paused;
    bool left, right, drop, pausedAfter;
};

// Arrow keys become move or drop requests only when the active ball is over the board; at x 469 or
// 300 it is still on the lane and they are ignored. Other key codes pause, and while paused any
// key, an arrow included, only resumes.
TEST_F(KeyDownTest, KeysBecomeRequestsOnlyForABallOverTheBoard) {
    const KeyCase cases[] = {
        {"left", Keys::kLeft, 590, false, true, false, false, false},
        {"right", Keys::kRight, 590, false, false, true, false, false},
        {"down", Keys::kDown, 590, false, false, false, true, false},
        {"left on the lane", Keys::kLeft, 469, false, false, false, false, false},
        {"down on the lane", Keys::kDown, 300, false, false, false, false, false},
        {"right with no active ball", Keys::kRight, -1, false, false, false, false, false},
        {"shift pauses", 16, 590, false, false, false, false, true},
        {"control pauses", 17, 590, false, false, false, false, true},
        {"a letter pauses", 65, 590, false, false, false, false, true},
        {"any key resumes", 65, 590, true, false, false, false, false},
        {"an arrow only resumes", Keys::kLeft, 590, true, false, false, false, false},
    };
    for (const KeyCase& c : cases) {
        TestGame local;
        local.state.paused = c.paused;
        // activeBall -1 means no ball takes the arrow keys.
        if (c.activeX < 0) {
            local.state.activeBall = -1;
        } else {
            local.Place('M', 0, 80).x = c.activeX;
            local.state.activeBall = 0;
        }
        // KeyDown returns false for all of these; in this file only Escape while running returns
        // true.
        EXPECT_FALSE(local.game.KeyDown(c.code)) << c.name;
        EXPECT_EQ(local.state.moveLeft, c.left) << c.name;
        EXPECT_EQ(local.state.moveRight, c.right) << c.name;
        EXPECT_EQ(local.state.dropNow, c.drop) << c.name;
        EXPECT_EQ(local.state.paused, c.pausedAfter) << c.name;
    }
}

TEST_F(KeyDownTest, EscapeWhilePausedOnlyResumes) {
    state.paused = true;
    EXPECT_FALSE(game.KeyDown(Keys::kEscape));
    EXPECT_FALSE(state.paused);
    EXPECT_TRUE(game.Running());
}

// The dump has one CR LF line per row from 0 to 12 plus a final empty line, and empty cells add
// nothing, so row 12 reads "QXZ".
TEST_F(KeyDownTest, EscapeEndsTheGameAndTheDumpHoldsTheWordColumns) {
    state.board.Put(2, 12, 'Q', 0);
    state.board.Put(3, 12, 'X', 0);
    state.board.Put(4, 12, 'Z', 0);
    state.board.Put(7, 3, 'K', 0);  // the discard column is not written
    EXPECT_TRUE(game.KeyDown(Keys::kEscape));
    std::string expected;
    for (int row = 0; row < 12; ++row) {
        expected += "\r\n";
    }
    expected += "QXZ\r\n\r\n";
    EXPECT_EQ(game.BoardDump(), expected);
    EXPECT_FALSE(game.Running());
    EXPECT_FALSE(state.paused);
}

// Both presses set the same request, and the frame clears it after one 40-pixel step, so the ball
// moves from 590 to 630 once and stays there in the next frame.
TEST_F(KeyDownTest, TwoRightPressesBetweenFramesStepOneColumn) {
    Ball& ball = Place('M', 590, 200, 0, 2);
    Queue({0});
    game.KeyDown(Keys::kRight);
    game.KeyDown(Keys::kRight);
    Frame();
    EXPECT_EQ(ball.x, 630);
    Frame();
    EXPECT_EQ(ball.x, 630);
}

}  // namespace
