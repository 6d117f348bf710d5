// Spawning: slots, the queue, positions and speeds, the letter table and Random.

#include <string>

#include "tests/game/ReadyGame.h"

namespace {

using SpawnTest = ReadyGame;

// The draw that picks entry r (1 to 92) of the letter table.
float DrawFor(int r) {
    // The middle of the r-th of 92 equal parts of [0, 1): r 1 gives 0.5 / 92 and r 92 gives 91.5 /
    // 92, away from the borders between entries.
    return (static_cast<float>(r) - 0.5f) / 92.0f;
}

// With second 0 the warm-up discards one draw (0.1), the next draw picks the letter and the third
// (0.75) gives frame 1; nextDraw 3 shows that exactly three draws were used. A regular ball starts
// at (0, 80), rolling right at 3 and spinning.
TEST_F(SpawnTest, ARegularBallTakesTheLowestFreeSlotAndRollsInFromTheLeft) {
    host.second = 0;
    host.draws = {0.1f, DrawFor(18), 0.75f};  // warm-up, letter E, frame 1
    form.SpawnBall("", 0, 0);
    ASSERT_EQ(form.LastBall, 0);
    const Sprite& ball = *form.Balls[0];
    EXPECT_EQ(form.BallState[0], 1);
    EXPECT_EQ(form.BallLetter[0], 'E');
    EXPECT_EQ(ball.x(), 0);
    EXPECT_EQ(ball.Y(), 80);
    EXPECT_EQ(ball.SpeedX(), 3);
    EXPECT_EQ(ball.SpeedY(), 0);
    EXPECT_EQ(ball.CurrentFrame(), 1);
    EXPECT_EQ(form.BallSpin[0], 1);
    EXPECT_EQ(form.BallQueue[0], 0);
    EXPECT_EQ(form.BallQueue[1], -1);
    EXPECT_EQ(host.nextDraw, 3u);
}

// Three spawns fill slots 0 to 2; freeing slot 1 makes the fourth spawn reuse it, queued fourth,
// while LastBall stays at 2.
TEST_F(SpawnTest, AFreedSlotIsTakenAgainAndLastBallNeverDrops) {
    for (int i = 0; i < 3; ++i) {
        form.SpawnBall("", 0, 0);
    }
    form.BallState[1] = 0;
    form.BallParkX[2] = 33;  // another ball's pending move stays
    form.SpawnBall("", 0, 0);
    EXPECT_EQ(form.LastBall, 2);
    EXPECT_EQ(form.BallState[1], 1);
    EXPECT_EQ(form.BallQueue[3], 1);
    EXPECT_EQ(form.BallParkX[2], 33);
}

// A given letter is upper-cased and the ball falls at 4 from the given place with no sideways
// speed; it is still queued.
TEST_F(SpawnTest, AGivenLetterFallsFromItsPlace) {
    form.SpawnBall("g", 60, 5);
    const Sprite& ball = *form.Balls[0];
    EXPECT_EQ(form.BallLetter[0], 'G');
    EXPECT_EQ(ball.x(), 60);
    EXPECT_EQ(ball.Y(), 5);
    EXPECT_EQ(ball.SpeedX(), 0);
    EXPECT_EQ(ball.SpeedY(), 4);
    EXPECT_EQ(form.BallQueue[0], 0);
}

// With second 37 the warm-up discards 38 draws, the 39th picks Q and the 40th (0.2) gives frame 0,
// so nextDraw ends at 40.
TEST_F(SpawnTest, TheWarmUpDiscardsTheSecondOfTheMinutePlusOneDraws) {
    host.second = 37;
    host.draws.assign(38, 0.9f);
    host.draws.push_back(DrawFor(63));  // Q
    host.draws.push_back(0.2f);
    form.SpawnBall("", 0, 0);
    EXPECT_EQ(form.BallLetter[0], 'Q');
    EXPECT_EQ(form.Balls[0]->CurrentFrame(), 0);
    EXPECT_EQ(host.nextDraw, 40u);
}

TEST_F(SpawnTest, TheLetterTableGivesEachLetterItsShareOfTheDraws) {
    // The first and last entry of every letter.
    const char* firstLast[][3] = {
        {"A", "1", "8"},   {"B", "9", "10"},  {"C", "11", "13"}, {"D", "14", "17"},
        {"E", "18", "28"}, {"F", "29", "29"}, {"G", "30", "30"}, {"H", "31", "32"},
        {"I", "33", "39"}, {"J", "40", "40"}, {"K", "41", "41"}, {"L", "42", "46"},
        {"M", "47", "49"}, {"N", "50", "54"}, {"O", "55", "60"}, {"P", "61", "62"},
        {"Q", "63", "63"}, {"R", "64", "70"}, {"S", "71", "78"}, {"T", "79", "83"},
        {"U", "84", "86"}, {"V", "87", "87"}, {"W", "88", "88"}, {"X", "89", "90"},
        {"Y", "91", "91"}, {"Z", "92", "92"}};
    host.second = 0;
    for (const auto& row : firstLast) {
        for (int i = 1; i <= 2; ++i) {
            // Clearing the states and the queue before each spawn puts every ball back in slot 0.
            form.BallState.fill(0);
            form.BallQueue.fill(-1);
            host.draws = {0.0f, DrawFor(std::stoi(row[i])), 0.0f};
            host.nextDraw = 0;
            form.SpawnBall("", 0, 0);
            EXPECT_EQ(std::string(1, form.BallLetter[0]), row[0]) << "entry " << row[i];
        }
    }
    // The largest draw below 1 still picks the last entry.
    form.BallState.fill(0);
    form.BallQueue.fill(-1);
    // 0.99999994f is the largest float below 1.
    host.draws = {0.0f, 0.99999994f, 0.0f};
    host.nextDraw = 0;
    form.SpawnBall("", 0, 0);
    EXPECT_EQ(form.BallLetter[0], 'Z');
}

// Random(n) rounds draw * n with halves to even: 0.5 * 1 gives 0, 0.375 * 4 = 1.5 gives 2, 0.875 *
// 4 = 3.5 gives 4 and 0.96 * 10 = 9.6 gives 10.
TEST_F(SpawnTest, RandomRoundsHalvesToEven) {
    const struct {
        float draw;
        int32_t n;
        int32_t expected;
    } cases[] = {{0.5f, 1, 0},   {0.49f, 1, 0},  {0.51f, 1, 1},   {0.0f, 1, 0}, {0.25f, 10, 2},
                 {0.375f, 4, 2}, {0.875f, 4, 4}, {0.96f, 10, 10}, {0.5f, 3, 2}};
    for (const auto& c : cases) {
        host.draws = {c.draw};
        host.nextDraw = 0;
        EXPECT_EQ(form.Random(c.n), c.expected) << c.draw << " x " << c.n;
    }
}

// With every state set to 1 there is no free slot: LastBall, the queue and slot 0's sprite stay as
// they were.
TEST_F(SpawnTest, WithEverySlotTakenNoBallIsMadeAndNothingChanges) {
    form.SpawnBall("", 0, 0);
    form.BallState.fill(1);
    const auto queueBefore = form.BallQueue;
    const Sprite* first = form.Balls[0].get();
    form.SpawnBall("", 0, 0);
    EXPECT_EQ(form.LastBall, 0);
    EXPECT_EQ(form.BallQueue, queueBefore);
    EXPECT_EQ(form.Balls[0].get(), first);
}

// A queue with no -1 entry refuses the ball even though every slot is free: LastBall stays -1 and
// slot 0 stays empty.
TEST_F(SpawnTest, AFullQueueMakesNoBall) {
    form.BallQueue.fill(5);
    form.SpawnBall("", 0, 0);
    EXPECT_EQ(form.LastBall, -1);
    EXPECT_EQ(form.BallState[0], 0);
    EXPECT_EQ(form.Balls[0], nullptr);
}

// The first spawn becomes the active head; the second only joins the queue behind it.
TEST_F(SpawnTest, WithNoActiveBallTheNewBallBecomesActive) {
    form.ActiveBall = -1;
    form.SpawnBall("", 0, 0);
    form.SpawnBall("", 0, 0);
    EXPECT_EQ(form.ActiveBall, 0);
    EXPECT_EQ(form.BallQueue[0], 0);
}

// The message names rotating_sphere.bmp, not the missing letter picture; the game still stops and
// shows the menu once.
TEST_F(SpawnTest, AMissingLetterPictureEndsTheGame) {
    host.Folder().Remove("k animated.bmp");
    form.Running = true;
    form.SpawnBall("k", 10, 10);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Error loading rotating_sphere.bmp"});
    EXPECT_FALSE(form.Running);
    EXPECT_EQ(host.menusShown, 1);
}

}  // namespace
