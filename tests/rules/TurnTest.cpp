// The turns of a game: when spawns and frames are due, pauses, frame spacing, the wake
// tick, GAME OVER and the end of the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/rules/TestGame.h"

namespace {

struct TurnRecord {
    int32_t elapsed;
    int32_t lastBall;
    int32_t nextSpawn;
    int32_t nextUpdate;
    uint32_t wake;  // the tick nothing changes before, from the start of the game
    bool running;
};

class TurnTest : public ::testing::Test, protected TestGame {
  protected:
    // Starts the game at startTick and runs a turn a tick until the turn whose elapsed
    // is stopAt or the game's end, recording every turn; after each, onTurn may press
    // keys or change the game.
    void Play(int32_t stopAt, uint32_t startTick = 0) {
        game.Start(startTick);
        for (uint32_t tick = startTick;; ++tick) {
            last = game.Turn(tick);
            const GameState::Clock& clock = state.clock;
            turns.push_back({clock.elapsed, state.lastBall, clock.nextSpawn, clock.nextUpdate,
                             game.WakeTick() - clock.startTick, game.Running()});
            if (last.ended) {
                return;
            }
            if (onTurn) {
                onTurn();
            }
            if (clock.elapsed >= stopAt) {
                return;
            }
        }
    }

    void TearDown() override {
        // While a game runs, the next turn with work to do is always ahead.
        for (const TurnRecord& turn : turns) {
            if (turn.running) {
                ASSERT_GT(static_cast<int64_t>(turn.wake), turn.elapsed) << turn.elapsed;
            }
        }
    }

    std::function<void()> onTurn;
    std::vector<TurnRecord> turns;
    TurnReport last;  // the report of the last turn
};

TEST_F(TurnTest, FirstTurnDoesNothingAndTheNextSpawnsAndRunsAFrame) {
    Play(2);
    ASSERT_GE(turns.size(), 2u);
    EXPECT_EQ(turns[0].elapsed, 0);
    EXPECT_EQ(turns[0].lastBall, -1);
    EXPECT_EQ(turns[0].nextUpdate, 0);
    EXPECT_EQ(turns[1].elapsed, 1);
    EXPECT_EQ(turns[1].lastBall, 0);
    EXPECT_EQ(turns[1].nextSpawn, 1 + 2800);
    EXPECT_EQ(turns[1].nextUpdate, 1 + 25);
}

TEST_F(TurnTest, TheWakeTickIsTheNextFrameOrSpawn) {
    Play(30);
    // After the first frame the next thing due is the frame at 26: wake at tick 27.
    EXPECT_EQ(turns[1].wake, 27u);
    // Turn 0: frame and spawn both due at 1.
    EXPECT_EQ(turns[0].wake, 1u);
}

TEST_F(TurnTest, ElapsedAndTheWakeTickWrapWithTheTickCounter) {
    Play(40, 0xFFFFFFF0u);
    ASSERT_EQ(turns.size(), 41u);
    EXPECT_EQ(turns[40].elapsed, 40);
    EXPECT_EQ(turns[1].wake + state.clock.startTick, 0xFFFFFFF0u + 27u);
    EXPECT_EQ(state.lastBall, 0);
}

TEST_F(TurnTest, APauseMovesTheNextSpawnByItsLengthButNotTheFrames) {
    onTurn = [this] {
        if (state.clock.elapsed == 100 || state.clock.elapsed == 3101) {
            game.KeyDown(80);  // any other key pauses, and any key resumes
        }
    };
    Play(3200);
    // Recorded at 101, ended at 3102: the spawn due after 2801 moves to 2801 + 3001.
    EXPECT_EQ(state.clock.nextSpawn, 2801 + 3001);
    EXPECT_EQ(state.lastBall, 0);
    int framesDuringPause = 0;
    for (size_t i = 1; i < turns.size(); ++i) {
        if (turns[i].elapsed > 101 && turns[i].elapsed < 3101 &&
            turns[i].nextUpdate != turns[i - 1].nextUpdate) {
            ++framesDuringPause;
        }
    }
    EXPECT_GT(framesDuringPause, 100);
}

TEST_F(TurnTest, APauseBegunAtElapsedZeroIsRecordedFromTheNextTurn) {
    onTurn = [this] {
        if (state.clock.elapsed == 0) {
            state.paused = true;
        }
    };
    Play(1);
    EXPECT_EQ(state.pauseStart, 1);
    EXPECT_EQ(state.lastBall, -1);  // no spawn while paused
}

struct SpacingCase {
    int32_t words;
    int32_t elapsed;
    int32_t added;
};

TEST_F(TurnTest, FrameSpacingShrinksWithWordsAndRoundsHalvesToEven) {
    const SpacingCase cases[] = {{0, 100, 25},   {9, 100, 25},   {10, 100, 24}, {10, 101, 25},
                                 {11, 101, 24},  {30, 100, 24},  {30, 101, 23}, {100, 7, 20},
                                 {190, 100, 16}, {190, 101, 15}, {200, 5, 15},  {5000, 5, 15}};
    for (const SpacingCase& c : cases) {
        state.wordCount = c.words;
        EXPECT_EQ(game.NextUpdateAfter(c.elapsed), c.elapsed + c.added)
            << c.words << " words at " << c.elapsed;
    }
}

TEST_F(TurnTest, AFullBoardSpellsGameOverOnceAndEndsFiveSecondsLater) {
    onTurn = [this] {
        if (state.clock.elapsed == 200) {
            state.board.Put(0, 1, 'Q', 0);  // seen in the next turn, 201
        }
    };
    Play(20000);
    ASSERT_TRUE(last.ended);
    EXPECT_TRUE(last.failure.empty());
    // The game ended in the first turn more than 5000 ms after the board filled.
    EXPECT_EQ(state.clock.elapsed, 201 + 5001);
    EXPECT_EQ(state.clock.gameOverEnd, 201 + 5000);
    // One regular ball and the eight letters, never a second set.
    ASSERT_EQ(state.lastBall, 8);
    const char* letters = "gameover";
    const int32_t xs[] = {60, 100, 140, 180, 260, 300, 340, 380};
    for (int i = 0; i < 8; ++i) {
        const Ball& ball = state.balls[static_cast<size_t>(i + 1)];
        EXPECT_EQ(ball.x, xs[i]) << letters[i];
        EXPECT_GT(ball.y, 5) << letters[i];
    }
    // The regular ball was stopped where it was when the board filled.
    EXPECT_EQ(state.balls[0].speedX, 0);
    EXPECT_EQ(state.balls[0].speedY, 0);
}

TEST_F(TurnTest, TheGameOverLettersAreQueuedAndFall) {
    onTurn = [this] {
        if (state.clock.elapsed == 10) {
            state.board.Put(0, 1, 'Q', 0);
        }
    };
    Play(11);
    ASSERT_TRUE(state.gameOver);
    ASSERT_EQ(state.lastBall, 8);
    std::string spelled;
    for (int slot = 1; slot <= 8; ++slot) {
        const Ball& ball = state.balls[static_cast<size_t>(slot)];
        spelled += ball.letter;
        EXPECT_EQ(ball.y, 5);
        EXPECT_EQ(ball.speedY, 4);
        EXPECT_EQ(ball.speedX, 0);
        EXPECT_EQ(state.queue.At(slot), slot);
    }
    EXPECT_EQ(spelled, "GAMEOVER");
    EXPECT_EQ(state.balls[0].spin, 0);
}

TEST_F(TurnTest, AMissingBallPictureEndsTheGameInTheSpawnTurn) {
    pictures.failing = 'a';
    random.draws = {0.0f};  // every regular ball is an A
    Play(100);
    ASSERT_TRUE(last.ended);
    EXPECT_EQ(last.failure, "Error loading rotating_sphere.bmp");
    EXPECT_FALSE(game.Running());
    EXPECT_EQ(state.clock.elapsed, 1);
    EXPECT_EQ(state.clock.nextUpdate, 0);  // the rest of that turn was skipped
}

}  // namespace
