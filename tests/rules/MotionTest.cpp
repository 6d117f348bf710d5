// Ball motion and landing: the board rules, steering, the drop step and its log.

#include <gtest/gtest.h>

#include <string>

#include "rules/Keys.h"
#include "tests/rules/TestGame.h"

namespace {

class BallMotionTest : public ::testing::Test, protected TestGame {};

struct SideRuleCase {
    const char* name;
    int32_t restColumn;  // resting ball in row 12
    int32_t x;
    int32_t speedX;
    int32_t expectX;  // after the frame
    int32_t expectSpeedX;
};

TEST_F(BallMotionTest, SideRulesStopAndSnap) {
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
        TestGame local;
        local.game.SpawnBall('q', Geometry::ColumnX(c.restColumn), 560);
        local.state.balls[0].speedY = 0;
        local.state.board.Put(c.restColumn, 12, 'Q', 0);
        local.game.SpawnBall('m', c.x, 520);
        Ball& ball = local.state.balls[1];
        ball.speedX = c.speedX;
        ball.speedY = 2;
        local.state.activeBall = -1;
        local.game.RunFrame(30);
        EXPECT_EQ(ball.x, c.expectX) << c.name;
        EXPECT_EQ(ball.speedX, c.expectSpeedX) << c.name;
        EXPECT_EQ(ball.y, 522) << c.name;
    }
}

TEST_F(BallMotionTest, ALoneBallLandsOnTheBottomRowAndIsSnapped) {
    Ball& ball = Place('M', 590, 540, 0, 2);
    Queue({0});
    Frame();
    EXPECT_EQ(state.board.Letter(3, 12), 'M');
    EXPECT_EQ(state.board.BallAt(3, 12), 0);
    EXPECT_EQ(ball.x, 590);
    EXPECT_EQ(ball.y, 560);
    EXPECT_EQ(ball.speedY, 0);
    EXPECT_EQ(ball.spin, 0);
    EXPECT_EQ(state.activeBall, -1);  // the queue ran empty
}

TEST_F(BallMotionTest, AFallingBallLandsInTheFirstFrameWhoseRowIsAboveARestingBall) {
    struct Case {
        int32_t restTop;  // balls rest from this row down to row 12
        int32_t startY;
        int frames;
        int32_t landedRow;
    };
    // Row 10 (even) is reached at y 460; row 11 (odd) only at y 502, as 500 rounds to 10.
    const Case cases[] = {{11, 460, 1, 10}, {12, 500, 2, 11}};
    for (const Case& c : cases) {
        TestGame local;
        for (int32_t row = c.restTop; row <= 12; ++row) {
            local.game.SpawnBall('q', 590, Geometry::RowY(row));
            local.state.balls[static_cast<std::size_t>(local.state.lastBall)].speedY = 0;
            local.state.board.Put(3, row, 'Q', static_cast<int16_t>(local.state.lastBall));
        }
        local.game.SpawnBall('m', 590, c.startY);
        Ball& ball = local.state.balls[static_cast<std::size_t>(local.state.lastBall)];
        ball.speedY = 2;
        local.state.activeBall = -1;
        for (int i = 0; i < c.frames; ++i) {
            EXPECT_EQ(local.state.board.Letter(3, c.landedRow), Board::kEmpty) << c.restTop;
            local.game.RunFrame(30 + i);
        }
        EXPECT_EQ(local.state.board.Letter(3, c.landedRow), 'M') << c.restTop;
        EXPECT_EQ(ball.y, Geometry::RowY(c.landedRow)) << c.restTop;
    }
}

TEST_F(BallMotionTest, ABallLandingOnAnOccupiedCellTakesTheNearestFreeCellAbove) {
    Rest('A', 3, 12);
    Rest('B', 3, 11);
    // Carried into row 12's cell by a drop jump, still falling.
    Ball& ball = Place('C', 590, 546, 0, 2);
    Queue({2});
    Frame();
    EXPECT_EQ(state.board.Letter(3, 12), 'A');
    EXPECT_EQ(state.board.Letter(3, 11), 'B');
    EXPECT_EQ(state.board.Letter(3, 10), 'C');
    EXPECT_EQ(state.board.BallAt(3, 10), 2);
    EXPECT_EQ(ball.y, Geometry::RowY(10));
    EXPECT_EQ(ball.x, 590);
}

TEST_F(BallMotionTest, ABallLandingInAFullColumnKeepsItsCell) {
    for (int row = 0; row <= 12; ++row) {
        Rest(static_cast<char>('A' + row), 4, row);
    }
    Ball& ball = Place('Z', 630, 546, 0, 2);
    state.activeBall = -1;
    Frame();
    EXPECT_EQ(state.board.Letter(4, 12), 'Z');
    EXPECT_EQ(ball.y, 560);
}

TEST_F(BallMotionTest, LandingInColumnZeroRowZeroEndsTheGame) {
    for (int row = 1; row <= 12; ++row) {
        Rest('E', 0, row);
    }
    // Carried into the column's row 1 cell while falling: moved up to row 0, which ends
    // the game.
    Place('X', 470, 110, 0, 2);
    state.activeBall = -1;
    Frame();
    EXPECT_FALSE(game.Running());
}

struct StepCase {
    const char* name;
    int16_t key;
    int32_t x;
    int32_t y;
    int32_t expectX;
    int16_t expectSpin;
};

TEST_F(BallMotionTest, LeftAndRightStepsSnapToColumns) {
    const StepCase cases[] = {
        {"right through 552", Keys::kRight, 552, 200, 590, 1},
        {"right from 590", Keys::kRight, 590, 200, 630, 1},
        {"right into column 5 keeps spinning", Keys::kRight, 630, 200, 670, 1},
        {"right into column 6 stops the spin", Keys::kRight, 670, 200, 710, 0},
        {"right from column 6, row 2", Keys::kRight, 710, 160, 759, 0},
        {"right from column 6, row 4 refused", Keys::kRight, 710, 240, 710, 1},
        {"right from column 7 refused", Keys::kRight, 759, 160, 759, 1},
        {"left from 593", Keys::kLeft, 593, 200, 590, 0},
        {"left from 590", Keys::kLeft, 590, 200, 550, 0},
        {"left in column 0 refused", Keys::kLeft, 470, 200, 470, 1},
    };
    for (const StepCase& c : cases) {
        TestGame local;
        local.game.SpawnBall('m', c.x, c.y);
        Ball& ball = local.state.balls[0];
        ball.speedY = 2;
        local.state.activeBall = 0;
        local.game.KeyDown(c.key);
        local.game.RunFrame(30);
        EXPECT_EQ(ball.x, c.expectX) << c.name;
        EXPECT_EQ(ball.spin, c.expectSpin) << c.name;
        EXPECT_EQ(ball.speedX, 0) << c.name;
        EXPECT_FALSE(local.state.moveLeft || local.state.moveRight) << c.name;
    }
}

TEST_F(BallMotionTest, ANewlyActiveBallOnTheLaneIsPulledToColumnZeroByALeftRequest) {
    Place('A', 590, 540, 0, 2);  // slot 0, lands this frame
    Ball& next = Place('B', 300, 80, 3, 0);
    Queue({0, 1});
    state.moveLeft = true;
    Frame();
    EXPECT_EQ(state.activeBall, 1);
    EXPECT_EQ(next.x, 470);
}

TEST_F(BallMotionTest, TheDropStepJumpsARowPerFrameUntilABallIsJustBelow) {
    Ball& ball = Place('M', 590, 200, 0, 2);
    Queue({0});
    state.dropNow = true;
    Frame();
    EXPECT_EQ(ball.y, 242);  // row (200 - 40) / 40 = 4, then its fall speed
    Frame();
    EXPECT_EQ(ball.y, 282);  // (242 - 40) / 40 = 5.05 rounds to 5
    EXPECT_EQ(jumpLog, "");

    // A ball strictly within 40 pixels below with the same x: no jump, one log line
    // per blocking ball and frame.
    Place('Q', 590, 312, 0, 0);
    Frame();
    EXPECT_EQ(ball.y, 284);
    EXPECT_TRUE(state.dropNow);
    EXPECT_EQ(jumpLog, "M--no jump 590---282  --- hit Q-590- 312 \r\n");
}

TEST_F(BallMotionTest, WhilePausedOnlyPendingMovesToTheWordDisplayHappen) {
    Ball& falling = Place('M', 590, 300, 0, 2);
    Ball& parked = Place('W', 590, 560, 0, 0);
    parked.state = Ball::kInWord;
    parked.parkX = 40;
    parked.parkY = 200;
    state.paused = true;
    Frame();
    EXPECT_EQ(falling.y, 300);
    EXPECT_EQ(parked.x, 40);
    EXPECT_EQ(parked.y, 200);
    EXPECT_EQ(parked.parkX, 0);
}

TEST_F(BallMotionTest, ABallToBlankIsFreedAndLeftAtOneOne) {
    Ball& ball = Place('W', 40, 200, 0, 0);
    ball.state = Ball::kToBlank;
    state.activeBall = -1;
    Frame();
    EXPECT_EQ(pictures.asked.back(), (FakePictures::Request{0, FakePictures::kBlank}));
    EXPECT_EQ(ball.state, Ball::kFree);
    EXPECT_EQ(ball.x, 1);
    EXPECT_EQ(ball.y, 1);
}

TEST_F(BallMotionTest, EdgesBounceSidewaysAndTheBottomOnlyStops) {
    Ball& left = Place('L', 0, 300, -3, 0);
    Ball& bottom = Place('B', 100, 558, 0, 4);
    state.activeBall = -1;
    Frame();
    EXPECT_EQ(left.x, 1);
    EXPECT_EQ(left.speedX, 3);
    EXPECT_EQ(bottom.y, 562);  // moved, then stopped past the edge
    EXPECT_EQ(bottom.speedY, 0);
}

// A ball that reaches the stack or the bottom without a falling speed still comes to rest
// on the board: the next ball down its column lands on it, not inside it.
TEST_F(BallMotionTest, ABallArrivingWithoutAFallingSpeedStillRestsOnTheBoard) {
    struct Case {
        const char* name;
        int32_t x, y;   // where it stands when the frame begins, speed 0
        int32_t below;  // a resting ball in row 12 of its column, or -1 for none
        int32_t restColumn, restRow;
    };
    const Case cases[] = {
        // Dropped onto the stack while stuck at the end of the lane (pulled into column 0).
        {"dropped onto the stack", 470, 520, 0, 0, 11},
        // Stopped by the bottom edge after a drop: it stands in row 12 with no speed.
        {"stopped by the bottom edge", 710, 562, -1, 6, 12},
    };
    for (const Case& c : cases) {
        TestGame local;
        if (c.below >= 0) {
            local.Rest('Q', c.below, 12);
        }
        local.game.SpawnBall('m', c.x, c.y);
        const int32_t slot = local.state.lastBall;
        local.state.balls[slot].speedY = 0;
        local.Queue({static_cast<int16_t>(slot)});
        local.Frame();
        EXPECT_EQ(local.state.board.Letter(c.restColumn, c.restRow), 'M') << c.name;
        EXPECT_EQ(local.state.board.BallAt(c.restColumn, c.restRow), slot) << c.name;
        EXPECT_EQ(local.state.balls[slot].x, Geometry::ColumnX(c.restColumn)) << c.name;
        EXPECT_EQ(local.state.balls[slot].y, Geometry::RowY(c.restRow)) << c.name;
        local.Frame();  // resting now: it stays, and the board keeps it
        EXPECT_EQ(local.state.board.BallAt(c.restColumn, c.restRow), slot) << c.name;
    }
}

}  // namespace
