// A ball's picture frames: a frame outside the picture is refused, the next frame wraps
// round, and a new picture puts the ball at (0, 0).

#include <gtest/gtest.h>

#include "rules/Ball.h"

namespace {

TEST(BallTest, AFrameIsTakenOnlyInsideThePicture) {
    Ball ball;
    ball.SetFrame(3);
    EXPECT_EQ(ball.frame, 0) << "no picture yet: no frame is taken";
    ball.TakePicture();
    for (const int32_t refused : {-1, 18, 1000}) {
        ball.SetFrame(refused);
        EXPECT_EQ(ball.frame, 0) << refused;
    }
    ball.SetFrame(17);
    EXPECT_EQ(ball.frame, 17);
}

TEST(BallTest, NextFrameWrapsRound) {
    Ball ball;
    ball.TakePicture();
    ball.SetFrame(16);
    ball.NextFrame();
    EXPECT_EQ(ball.frame, 17);
    ball.NextFrame();
    EXPECT_EQ(ball.frame, 0);
}

TEST(BallTest, ANewPictureMovesTheBallToTheCornerAndKeepsItsFrameAndSpeeds) {
    Ball ball;
    ball.TakePicture();
    ball.x = 300;
    ball.y = 120;
    ball.speedX = 4;
    ball.speedY = -3;
    ball.SetFrame(12);
    ball.TakePicture();
    EXPECT_EQ(ball.x, 0);
    EXPECT_EQ(ball.y, 0);
    EXPECT_EQ(ball.frame, 12);
    EXPECT_EQ(ball.speedX, 4);
    EXPECT_EQ(ball.speedY, -3);
    EXPECT_EQ(ball.width, 40);
    EXPECT_EQ(ball.height, 40);
}

}  // namespace
