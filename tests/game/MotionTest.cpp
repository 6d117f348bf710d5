// Ball motion and landing: the board rules, steering, the drop step and its log.

#include <string>

#include "tests/game/ReadyGame.h"

namespace {

using MotionTest = ReadyGame;

// One side-rule row: a ball rests in row 12 of restColumn, and a second ball at Y 520 rolls at x
// with speedX; the last two fields are what one Game_Update leaves.
struct SideRuleCase {
    const char* name;
    int32_t restColumn;  // resting ball in row 12
    int32_t x;
    int32_t speedX;
    int32_t expectX;  // after the frame
    int32_t expectSpeedX;
};

// Each row falls by its SpeedY of 2, so Y is 522 in all of them; only the sideways result differs,
// e.g. nothing below gives 515 + 3 = 518 with the speed kept.
TEST_F(MotionTest, SideRulesStopAndSnapAsTheGameAlwaysDid) {
    const SideRuleCase cases[] = {
        // Cell below right taken: rightward speed cleared, snapped forward to column 2.
        {"below right", 3, 515, 3, 550, 0},
        // Cell below left taken: a rightward speed is cleared, x stays unsnapped.
        {"below left, rolling right", 1, 515, 3, 515, 0},
        // ... but a leftward speed is not cleared.
        {"below left, rolling left", 1, 515, -3, 512, -3},
        {"nothing below", 5, 515, 3, 518, 3},
    };
    for (const SideRuleCase& c : cases) {
        FreshGame game;
        FormMain& local = game.form;
        local.SpawnBall("q", static_cast<int16_t>(470 + 40 * c.restColumn), 560);
        local.Balls[0]->SpeedY(0);
        local.Board[c.restColumn][12] = 'Q';
        // The resting ball took slot 0, so the rolling ball is slot 1.
        local.SpawnBall("m", static_cast<int16_t>(c.x), 520);
        Sprite& ball = *local.Balls[1];
        ball.SpeedX(c.speedX);
        ball.SpeedY(2);
        local.ActiveBall = -1;
        local.Game_Update(30);
        EXPECT_EQ(ball.x(), c.expectX) << c.name;
        EXPECT_EQ(ball.SpeedX(), c.expectSpeedX) << c.name;
        EXPECT_EQ(ball.Y(), 522) << c.name;
    }
}

// From Y 540 the ball reaches the bottom row and is snapped to Y 80 + 40 * 12 = 560. It is
// recorded as slot 0 in BoardBall, stops falling and spinning, and with the queue empty no ball is
// active.
TEST_F(MotionTest, ALoneBallLandsOnTheBottomRowAndIsSnapped) {
    Sprite& ball = Place('M', 590, 540, 0, 2);
    Queue({0});
    Frame();
    EXPECT_EQ(form.Board[3][12], 'M');
    EXPECT_EQ(form.BoardBall[3][12], 0);
    EXPECT_EQ(ball.x(), 590);
    EXPECT_EQ(ball.Y(), 560);
    EXPECT_EQ(ball.SpeedY(), 0);
    EXPECT_EQ(form.BallSpin[0], 0);
    EXPECT_EQ(form.ActiveBall, -1);  // the queue ran empty
}

TEST_F(MotionTest, AFallingBallLandsInTheFirstFrameWhoseRowIsAboveARestingBall) {
    struct Case {
        int32_t restTop;  // balls rest from this row down to row 12
        int32_t startY;
        int frames;
        int32_t landedRow;
    };
    // Row 10 (even) is reached at Y 460; row 11 (odd) only at Y 502, as 500 rounds to 10.
    const Case cases[] = {{11, 460, 1, 10}, {12, 500, 2, 11}};
    for (const Case& c : cases) {
        FreshGame game;
        FormMain& local = game.form;
        for (int32_t row = c.restTop; row <= 12; ++row) {
            local.SpawnBall("q", 590, static_cast<int16_t>(80 + 40 * row));
            local.Balls[local.LastBall]->SpeedY(0);
            local.Board[3][row] = 'Q';
        }
        local.SpawnBall("m", 590, static_cast<int16_t>(c.startY));
        Sprite& ball = *local.Balls[local.LastBall];
        ball.SpeedY(2);
        local.ActiveBall = -1;
        for (int i = 0; i < c.frames; ++i) {
            // The landing cell must still be empty before each frame, so the landing happens in
            // exactly the last of c.frames.
            EXPECT_EQ(local.Board[3][c.landedRow], FormMain::kEmptyCell) << c.restTop;
            local.Game_Update(30 + i);
        }
        EXPECT_EQ(local.Board[3][c.landedRow], 'M') << c.restTop;
        EXPECT_EQ(ball.Y(), 80 + 40 * c.landedRow) << c.restTop;
    }
}

// Y 546 lies in row 12's cell, which A holds, and B holds row 11, so C lands in row 10 at Y 480. A
// and B are slots 0 and 1, so C is slot 2 and the only queued ball.
TEST_F(MotionTest, ABallLandingOnAnOccupiedCellTakesTheNearestFreeCellAbove) {
    Rest('A', 3, 12);
    Rest('B', 3, 11);
    // Carried into row 12's cell by a drop jump, still falling.
    Sprite& ball = Place('C', 590, 546, 0, 2);
    Queue({2});
    Frame();
    EXPECT_EQ(form.Board[3][12], 'A');
    EXPECT_EQ(form.Board[3][11], 'B');
    EXPECT_EQ(form.Board[3][10], 'C');
    EXPECT_EQ(form.BoardBall[3][10], 2);
    EXPECT_EQ(ball.Y(), 80 + 40 * 10);
    EXPECT_EQ(ball.x(), 590);
}

// Column 4 (x 630) is full from row 0 to 12, so with no free cell above, Z keeps row 12,
// overwrites the board letter and is snapped to Y 560.
TEST_F(MotionTest, ABallLandingInAFullColumnKeepsItsCell) {
    for (int row = 0; row <= 12; ++row) {
        Rest(static_cast<char>('A' + row), 4, row);
    }
    Sprite& ball = Place('Z', 630, 546, 0, 2);
    form.ActiveBall = -1;
    Frame();
    EXPECT_EQ(form.Board[4][12], 'Z');
    EXPECT_EQ(ball.Y(), 560);
}

// Column 0 is x 470 and rows 1 to 12 are full, so the only free cell is row 0.
TEST_F(MotionTest, LandingInColumnZeroRowZeroEndsTheGame) {
    for (int row = 1; row <= 12; ++row) {
        Rest('E', 0, row);
    }
    // Carried into the column's row 1 cell while falling: moved up to row 0, which ends
    // the game.
    Place('X', 470, 110, 0, 2);
    form.ActiveBall = -1;
    Frame();
    EXPECT_EQ(host.menusShown, 1);
    EXPECT_FALSE(form.Running);
}

// One step row: the arrow key, the ball's start, and the x and BallSpin expected after one frame.
struct StepCase {
    const char* name;
    int16_t key;  // 37 left, 39 right
    int32_t x;
    int32_t y;
    int32_t expectX;
    int16_t expectSpin;
};

// A step moves to the next column's x and snaps: 552 right goes to 590, not 592, and 593 left goes
// to 590. Column 7 (x 759) is entered from column 6 only at Y 160, not at Y 240. The spin stops
// once the ball enters column 6 or 7, and after every step the sideways speed and both requests
// are cleared.
TEST_F(MotionTest, LeftAndRightStepsSnapToColumns) {
    const StepCase cases[] = {
        {"right through 552", 39, 552, 200, 590, 1},
        {"right from 590", 39, 590, 200, 630, 1},
        {"right into column 5 keeps spinning", 39, 630, 200, 670, 1},
        {"right into column 6 stops the spin", 39, 670, 200, 710, 0},
        {"right from column 6, row 2", 39, 710, 160, 759, 0},
        {"right from column 6, row 4 refused", 39, 710, 240, 710, 1},
        {"right from column 7 refused", 39, 759, 160, 759, 1},
        {"left from 593", 37, 593, 200, 590, 0},
        {"left from 590", 37, 590, 200, 550, 0},
        {"left in column 0 refused", 37, 470, 200, 470, 1},
    };
    for (const StepCase& c : cases) {
        FreshGame game;
        FormMain& local = game.form;
        local.SpawnBall("m", static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
        local.Balls[0]->SpeedY(2);
        local.ActiveBall = 0;
        local.KeyDown(c.key, 0);
        local.Game_Update(30);
        EXPECT_EQ(local.Balls[0]->x(), c.expectX) << c.name;
        EXPECT_EQ(local.BallSpin[0], c.expectSpin) << c.name;
        EXPECT_EQ(local.Balls[0]->SpeedX(), 0) << c.name;
        EXPECT_FALSE(local.MoveLeft || local.MoveRight) << c.name;
    }
}

// A lands in this frame and the queue moves on to B at x 300 on the lane; the pending left request
// puts B at column 0's x of 470.
TEST_F(MotionTest, ANewlyActiveBallOnTheLaneIsPulledToColumnZeroByALeftRequest) {
    Place('A', 590, 540, 0, 2);  // slot 0, lands this frame
    Sprite& next = Place('B', 300, 80, 3, 0);
    Queue({0, 1});
    form.MoveLeft = true;
    Frame();
    EXPECT_EQ(form.ActiveBall, 1);
    EXPECT_EQ(next.x(), 470);
}

TEST_F(MotionTest, TheDropStepJumpsARowPerFrameUntilABallIsJustBelow) {
    Sprite& ball = Place('M', 590, 200, 0, 2);
    Queue({0});
    form.DropNow = true;
    Frame();
    EXPECT_EQ(ball.Y(), 242);  // row (200 - 40) / 40 = 4, then its fall speed
    Frame();
    EXPECT_EQ(ball.Y(), 282);  // (242 - 40) / 40 = 5.05 rounds to 5
    // While every jump succeeds, no jump log is written.
    EXPECT_FALSE(std::filesystem::exists(host.Folder().File("testjump.txt")));

    // A ball strictly within 40 pixels below with the same x: no jump, one log line
    // per blocking ball and frame.
    Place('Q', 590, 312, 0, 0);
    form.Balls[1]->SpeedY(0);
    Frame();
    // Q is 30 pixels below at 312, so there is no jump, only the fall of 2; the request stays set
    // and the log line gives the dropping ball's letter, x 590 and Y 282 and the blocker's Q, 590
    // and 312.
    EXPECT_EQ(ball.Y(), 284);
    EXPECT_TRUE(form.DropNow);
    EXPECT_EQ(host.Folder().Read("testjump.txt"), "M--no jump 590---282  --- hit Q-590- 312 \r\n");
}

// A directory at the log path makes the write fail. Q 30 pixels below blocks the jump, so the ball
// only falls from 200 to 202, and no message is shown.
TEST_F(MotionTest, AJumpLogThatCannotBeWrittenDoesNotStopTheGame) {
    std::filesystem::create_directory(host.Folder().File("testjump.txt"));
    Sprite& ball = Place('M', 590, 200, 0, 2);
    Place('Q', 590, 230, 0, 0);
    Queue({0, 1});
    form.DropNow = true;
    Frame();
    EXPECT_EQ(ball.Y(), 202);
    EXPECT_TRUE(host.messages.empty());
}

// AdvanceQueue shifts every entry one place forward, so entry 100 moves to 99 and entry 100
// becomes -1, and the new head, slot 5, becomes the active ball.
TEST_F(MotionTest, AdvanceQueueMovesTheNextBallToTheHead) {
    Queue({3, 5, 9});
    form.BallQueue[100] = 7;
    form.AdvanceQueue();
    EXPECT_EQ(form.ActiveBall, 5);
    EXPECT_EQ(form.BallQueue[0], 5);
    EXPECT_EQ(form.BallQueue[1], 9);
    EXPECT_EQ(form.BallQueue[99], 7);
    EXPECT_EQ(form.BallQueue[100], -1);
}

// State 2 with a park position marks a pending move to the word display; while paused that move
// still happens and its BallParkX is cleared to 0, but the falling ball stays at Y 300.
TEST_F(MotionTest, WhilePausedOnlyPendingMovesToTheWordDisplayHappen) {
    Sprite& falling = Place('M', 590, 300, 0, 2);
    Sprite& parked = Place('W', 590, 560, 0, 0);
    form.BallState[1] = 2;
    form.BallParkX[1] = 40;
    form.BallParkY[1] = 200;
    form.Paused = true;
    Frame();
    EXPECT_EQ(falling.Y(), 300);
    EXPECT_EQ(parked.x(), 40);
    EXPECT_EQ(parked.Y(), 200);
    EXPECT_EQ(form.BallParkX[1], 0);
}

// A ball in state 3 is freed to state 0 and moved to (1, 1).
TEST_F(MotionTest, ABallToBlankIsFreedAndLeftAtOneOne) {
    Place('W', 40, 200, 0, 0);
    form.BallState[0] = 3;
    form.ActiveBall = -1;
    Frame();
    EXPECT_EQ(form.BallState[0], 0);
    EXPECT_EQ(form.Balls[0]->x(), 1);
    EXPECT_EQ(form.Balls[0]->Y(), 1);
}

// The left edge turns x 0 with speed -3 into x 1 with speed 3; at the bottom the ball moves first,
// 558 + 4 = 562, and is then only stopped.
TEST_F(MotionTest, EdgesBounceSidewaysAndTheBottomOnlyStops) {
    Sprite& left = Place('L', 0, 300, -3, 0);
    Sprite& bottom = Place('B', 100, 558, 0, 4);
    form.ActiveBall = -1;
    Frame();
    EXPECT_EQ(left.x(), 1);
    EXPECT_EQ(left.SpeedX(), 3);
    EXPECT_EQ(bottom.Y(), 562);  // moved, then stopped past the edge
    EXPECT_EQ(bottom.SpeedY(), 0);
}

}  // namespace
