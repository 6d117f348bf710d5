// Spawning: slots, the queue, positions and speeds, the letter table and the frame draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/TestGame.h"

namespace {

// Tests use TestGame's own game, state, random and pictures directly. Tests that need their draws
// to start fresh build a local TestGame instead.
class SpawnBallTest : public ::testing::Test, protected TestGame {};

// The draw that picks entry r (1 to 92) of the letter table.
float DrawFor(int r) {
    // Gives the midpoint of the r-th of 92 equal bands of [0, 1), clear of both band edges: r = 18
    // gives 17.5 / 92, about 0.190.
    return (static_cast<float>(r) - 0.5f) / 92.0f;
}

TEST_F(SpawnBallTest, ARegularBallTakesTheLowestFreeSlotAndRollsInFromTheLeft) {
    random.second = 0;
    random.draws = {0.1f, DrawFor(18), 0.75f};  // warm-up, letter E, frame 1
    game.SpawnBall('\0', 0, 0);
    ASSERT_EQ(state.lastBall, 0);
    const Ball& ball = state.balls[0];
    // The picture is asked for by slot and lowercase letter, while the ball holds the uppercase
    // letter.
    EXPECT_EQ(pictures.asked, (std::vector<FakePictures::Request>{{0, 'e'}}));
    EXPECT_EQ(ball.state, Ball::kLive);
    EXPECT_EQ(ball.letter, 'E');
    EXPECT_EQ(ball.x, 0);
    EXPECT_EQ(ball.y, 80);
    EXPECT_EQ(ball.speedX, 3);
    EXPECT_EQ(ball.speedY, 0);
    EXPECT_EQ(ball.frame, 1);
    EXPECT_EQ(ball.spin, 1);
    EXPECT_EQ(state.queue.At(0), 0);
    EXPECT_EQ(state.queue.At(1), -1);
    // With second 0 the warm-up discards one draw, so three draws are used: the discarded one, the
    // letter and the frame.
    EXPECT_EQ(random.taken, 3u);
}

TEST_F(SpawnBallTest, AFreedSlotIsTakenAgainAndLastBallNeverDrops) {
    for (int i = 0; i < 3; ++i) {
        game.SpawnBall('\0', 0, 0);
    }
    // The freed slot 1 is reused and appended at queue entry 3, after the three earlier spawns,
    // while lastBall stays at the highest slot taken, 2.
    state.balls[1].state = Ball::kFree;
    state.balls[2].parkX = 33;  // another ball's pending move stays
    game.SpawnBall('\0', 0, 0);
    EXPECT_EQ(state.lastBall, 2);
    EXPECT_EQ(state.balls[1].state, Ball::kLive);
    EXPECT_EQ(state.queue.At(3), 1);
    EXPECT_EQ(state.balls[2].parkX, 33);
}

TEST_F(SpawnBallTest, AGivenLetterFallsFromItsPlace) {
    game.SpawnBall('g', 60, 5);
    const Ball& ball = state.balls[0];
    EXPECT_EQ(pictures.asked, (std::vector<FakePictures::Request>{{0, 'g'}}));
    EXPECT_EQ(ball.letter, 'G');
    EXPECT_EQ(ball.x, 60);
    EXPECT_EQ(ball.y, 5);
    EXPECT_EQ(ball.speedX, 0);
    // A given letter falls straight down at speedY 4, instead of rolling in from the left at
    // speedX 3.
    EXPECT_EQ(ball.speedY, 4);
    EXPECT_EQ(state.queue.At(0), 0);
}

TEST_F(SpawnBallTest, TheWarmUpDiscardsTheSecondOfTheMinutePlusOneDraws) {
    random.second = 37;
    random.draws.assign(38, 0.9f);
    random.draws.push_back(DrawFor(63));  // Q
    random.draws.push_back(0.2f);
    game.SpawnBall('\0', 0, 0);
    EXPECT_EQ(state.balls[0].letter, 'Q');
    EXPECT_EQ(state.balls[0].frame, 0);
    // The 38 discarded draws (second 37 plus one), the letter draw and the frame draw make 40; the
    // frame draw 0.2 gives frame 0.
    EXPECT_EQ(random.taken, 40u);
}

TEST_F(SpawnBallTest, TheLetterTableGivesEachLetterItsShareOfTheDraws) {
    // The first and last entry of every letter.
    const char* firstLast[][3] = {
        {"A", "1", "8"},   {"B", "9", "10"},  {"C", "11", "13"}, {"D", "14", "17"},
        {"E", "18", "28"}, {"F", "29", "29"}, {"G", "30", "30"}, {"H", "31", "32"},
        {"I", "33", "39"}, {"J", "40", "40"}, {"K", "41", "41"}, {"L", "42", "46"},
        {"M", "47", "49"}, {"N", "50", "54"}, {"O", "55", "60"}, {"P", "61", "62"},
        {"Q", "63", "63"}, {"R", "64", "70"}, {"S", "71", "78"}, {"T", "79", "83"},
        {"U", "84", "86"}, {"V", "87", "87"}, {"W", "88", "88"}, {"X", "89", "90"},
        {"Y", "91", "91"}, {"Z", "92", "92"}};
    const auto letterFor = [](float draw) {
        // A fresh game for each draw keeps one case's draws from shifting the next case's draws.
        TestGame local;
        local.random.draws = {0.0f, draw, 0.0f};
        local.game.SpawnBall('\0', 0, 0);
        return std::string(1, local.state.balls[0].letter);
    };
    for (const auto& row : firstLast) {
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(letterFor(DrawFor(std::stoi(row[i]))), row[0]) << "entry " << row[i];
        }
    }
    // The largest draw below 1 still picks the last entry.
    EXPECT_EQ(letterFor(0.99999994f), "Z");
}

TEST_F(SpawnBallTest, TheFrameDrawRoundsHalvesToEven) {
    const struct {
        float draw;
        int32_t frame;
    } cases[] = {{0.5f, 0}, {0.49f, 0}, {0.51f, 1}, {0.0f, 0}};
    for (const auto& c : cases) {
        TestGame local;
        local.random.draws = {0.0f, 0.0f, c.draw};  // warm-up, letter, frame
        local.game.SpawnBall('\0', 0, 0);
        EXPECT_EQ(local.state.balls[0].frame, c.frame) << c.draw;
    }
}

TEST_F(SpawnBallTest, WithEverySlotTakenNoBallIsMadeAndNothingChanges) {
    game.SpawnBall('\0', 0, 0);
    for (Ball& ball : state.balls) {
        ball.state = Ball::kLive;
    }
    const BallQueue queueBefore = state.queue;
    pictures.asked.clear();
    // With every slot live there is nowhere to put a ball, so lastBall, the queue and the picture
    // requests stay as they were.
    game.SpawnBall('\0', 0, 0);
    EXPECT_EQ(state.lastBall, 0);
    for (int entry = 0; entry < BallQueue::kEntries; ++entry) {
        EXPECT_EQ(state.queue.At(entry), queueBefore.At(entry)) << entry;
    }
    EXPECT_TRUE(pictures.asked.empty());
}

TEST_F(SpawnBallTest, AFullQueueMakesNoBall) {
    for (int entry = 0; entry < BallQueue::kEntries; ++entry) {
        // Every queue entry holds a slot, so there is no empty entry for a new ball, even though
        // slot 0 is free.
        state.queue.Set(entry, 5);
    }
    game.SpawnBall('\0', 0, 0);
    EXPECT_EQ(state.lastBall, -1);
    EXPECT_EQ(state.balls[0].state, Ball::kFree);
    EXPECT_FALSE(state.balls[0].made);
    EXPECT_TRUE(pictures.asked.empty());
}

TEST_F(SpawnBallTest, WithNoActiveBallTheNewBallBecomesActive) {
    state.activeBall = -1;
    game.SpawnBall('\0', 0, 0);
    // The first spawn fills the empty active ball; the second, in slot 1, leaves the active ball
    // at 0.
    game.SpawnBall('\0', 0, 0);
    EXPECT_EQ(state.activeBall, 0);
    EXPECT_EQ(state.queue.At(0), 0);
}

TEST_F(SpawnBallTest, AMissingLetterPictureEndsTheGame) {
    pictures.failing = 'k';
    // The picture request is still made and recorded before the failure stops the game.
    game.SpawnBall('k', 10, 10);
    EXPECT_EQ(pictures.asked, (std::vector<FakePictures::Request>{{0, 'k'}}));
    EXPECT_FALSE(game.Running());
}

}  // namespace
