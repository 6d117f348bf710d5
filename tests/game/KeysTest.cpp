// The key handler: requests for the next frame, pause, Escape and the board dump.

#include <string>

#include "tests/game/ReadyGame.h"

namespace {

using KeysTest = ReadyGame;

// One row of the key table: the key code, the active ball's x (or -1), the pause state before the
// key, and the three requests and pause state expected after it.
struct KeyCase {
    const char* name;
    int16_t code;
    int32_t activeX;  // -1: no active ball
    bool paused;
    bool left, right, drop, pausedAfter;
};

// x 590 is column 3 (470 + 40 * 3); 469 and 300 lie left of column 0's x of 470, on the lane,
// where no arrow becomes a request.
TEST_F(KeysTest, KeysBecomeRequestsOnlyForABallOverTheBoard) {
    const KeyCase cases[] = {
        {"left", 37, 590, false, true, false, false, false},
        {"right", 39, 590, false, false, true, false, false},
        {"down", 40, 590, false, false, false, true, false},
        {"left on the lane", 37, 469, false, false, false, false, false},
        {"down on the lane", 40, 300, false, false, false, false, false},
        {"right with no active ball", 39, -1, false, false, false, false, false},
        {"shift pauses", 16, 590, false, false, false, false, true},
        {"control pauses", 17, 590, false, false, false, false, true},
        {"a letter pauses", 65, 590, false, false, false, false, true},
        {"any key resumes", 65, 590, true, false, false, false, false},
        {"an arrow only resumes", 37, 590, true, false, false, false, false},
    };
    // Every row starts from ResetGame and then sets Paused and the active ball itself.
    for (const KeyCase& c : cases) {
        form.ResetGame();
        form.Paused = c.paused;
        if (c.activeX < 0) {
            form.ActiveBall = -1;
        } else {
            // In the first row slot 0 holds no sprite yet, so a ball is placed once; later rows
            // reuse it and only move its x.
            if (!form.Balls[0]) {
                Place('M', 0, 80);
            }
            form.Balls[0]->x(c.activeX);
            form.ActiveBall = 0;
        }
        form.KeyDown(c.code, 0);
        EXPECT_EQ(form.MoveLeft, c.left) << c.name;
        EXPECT_EQ(form.MoveRight, c.right) << c.name;
        EXPECT_EQ(form.DropNow, c.drop) << c.name;
        EXPECT_EQ(form.Paused, c.pausedAfter) << c.name;
    }
}

// Escape while paused: the expectations are unpaused, still running, no menu and no dump file.
TEST_F(KeysTest, EscapeWhilePausedOnlyResumes) {
    form.Running = true;
    form.Paused = true;
    form.KeyDown(27, 0);
    EXPECT_FALSE(form.Paused);
    EXPECT_TRUE(form.Running);
    EXPECT_EQ(host.menusShown, 0);
    EXPECT_FALSE(std::filesystem::exists(host.BoardDumpPath()));
}

// The dump has one CRLF line for each row 0 to 12 of the word columns, with their letters left to
// right and empty cells left out, then one more blank line: here rows 0 to 11 are blank and row 12
// reads QXZ.
TEST_F(KeysTest, EscapeDumpsTheWordColumnsAndEndsTheGame) {
    form.Running = true;
    form.Board[2][12] = 'Q';
    form.Board[3][12] = 'X';
    form.Board[4][12] = 'Z';
    form.Board[7][3] = 'K';  // the discard column is not written
    form.KeyDown(27, 0);
    std::string expected;
    for (int row = 0; row < 12; ++row) {
        expected += "\r\n";
    }
    expected += "QXZ\r\n\r\n";
    EXPECT_EQ(host.Folder().Read("TEMP.TXT"), expected);
    EXPECT_FALSE(form.Running);
    EXPECT_EQ(host.menusShown, 1);
    EXPECT_FALSE(form.Paused);
}

// A directory at the dump path makes the write fail; the game must still stop, show the menu once
// and destroy the window once.
TEST_F(KeysTest, EscapeEndsTheGameEvenWhenTheDumpCannotBeWritten) {
    std::filesystem::create_directory(host.BoardDumpPath());
    form.Running = true;
    form.KeyDown(27, 0);
    EXPECT_FALSE(form.Running);
    EXPECT_EQ(host.menusShown, 1);
    EXPECT_EQ(host.destroyed, 1);
}

// The request is a flag, not a count: two presses give one step, 590 to 630 (column 3 to 4), and
// the second frame shows that no second step was kept.
TEST_F(KeysTest, TwoRightPressesBetweenFramesStepOneColumn) {
    Sprite& ball = Place('M', 590, 200, 0, 2);
    Queue({0});
    form.KeyDown(39, 0);
    form.KeyDown(39, 0);
    Frame();
    EXPECT_EQ(ball.x(), 630);
    Frame();
    EXPECT_EQ(ball.x(), 630);
}

}  // namespace
