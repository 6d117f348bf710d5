// Start-up, the main loop, pauses, frame spacing, game over, EndGame and closing.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/FormMain.h"
#include "display/Sprite.h"
#include "display/Display.h"
#include "music/Track.h"
#include "music/MusicPlayer.h"
#include "tests/game/TestHost.h"

namespace {

constexpr const char* kLoadFailure =
    "ERROR LOADING.  PLEASE MAKE SURE YOU HAVE DIRECTX 8 OR HIGHER LOADED.";

struct TurnRecord {
    int32_t elapsed;
    int32_t lastBall;
    int32_t nextSpawn;
    int32_t nextUpdate;
    uint32_t wake;  // the tick the yield may sleep until, from the start of the game
    bool running;
};

class LoopTest : public ::testing::Test {
  protected:
    // Runs the game until the turn whose Elapsed is stopAt, recording every turn.
    void Play(uint32_t stopAt) {
        host.stopAt = stopAt;
        auto script = host.onYield;
        host.onYield = [this, script](FormMain& f) {
            turns.push_back(
                {f.GameClock.Elapsed, f.LastBall, f.GameClock.NextSpawn, f.GameClock.NextUpdate,
                 host.lastWake - static_cast<uint32_t>(f.GameClock.StartTick), f.Running});
            if (script) {
                script(f);
            }
        };
        form.Load();
    }

    void TearDown() override {
        // The loop never spins: while a game runs, every yield may sleep until a tick still
        // ahead of it.
        for (const TurnRecord& turn : turns) {
            if (turn.running) {
                ASSERT_GT(static_cast<int64_t>(turn.wake), turn.elapsed) << turn.elapsed;
            }
        }
    }

    TestHost host;
    FormMain form{host};
    std::vector<TurnRecord> turns;
};

TEST_F(LoopTest, FirstTurnDoesNothingAndTheNextSpawnsAndDrawsAFrame) {
    Play(2);
    ASSERT_GE(turns.size(), 2u);
    EXPECT_EQ(turns[0].elapsed, 0);
    EXPECT_EQ(turns[0].lastBall, -1);
    EXPECT_EQ(turns[0].nextUpdate, 0);
    EXPECT_EQ(turns[1].elapsed, 1);
    EXPECT_EQ(turns[1].lastBall, 0);
    EXPECT_EQ(turns[1].nextSpawn, 1 + 2800);
    EXPECT_EQ(turns[1].nextUpdate, 1 + 25);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.shown);
    EXPECT_EQ(form.TrackNumber, 1);
}

TEST_F(LoopTest, TheLoopSleepsUntilTheNextFrameOrSpawn) {
    Play(30);
    // After the first frame the next thing due is the frame at 26: wake at tick 27.
    EXPECT_EQ(turns[1].wake, 27u);
    // Turn 0: frame and spawn both due at 1.
    EXPECT_EQ(turns[0].wake, 1u);
}

TEST_F(LoopTest, ElapsedAndTheWakeTickWrapWithTheTickCounter) {
    host.tick = 0xFFFFFFF0u;
    host.onYield = [this](FormMain& f) {
        turns.push_back({f.GameClock.Elapsed, f.LastBall, 0, 0, host.lastWake, false});
        if (f.GameClock.Elapsed >= 40) {
            f.Running = false;
        }
    };
    form.Load();
    ASSERT_EQ(turns.size(), 41u);
    EXPECT_EQ(turns[40].elapsed, 40);
    EXPECT_EQ(turns[1].wake, 0xFFFFFFF0u + 27u);
    EXPECT_EQ(form.LastBall, 0);
}

TEST_F(LoopTest, APauseMovesTheNextSpawnByItsLengthButNotTheFrames) {
    host.onYield = [](FormMain& f) {
        if (f.GameClock.Elapsed == 100) {
            f.KeyDown(80, 0);  // any other key pauses
        }
        if (f.GameClock.Elapsed == 3101) {
            f.KeyDown(80, 0);  // and any key resumes
        }
    };
    Play(3200);
    // Recorded at 101, ended at 3102: the spawn due after 2801 moves to 2801 + 3001.
    EXPECT_EQ(form.GameClock.NextSpawn, 2801 + 3001);
    EXPECT_EQ(form.LastBall, 0);
    int framesDuringPause = 0;
    for (size_t i = 1; i < turns.size(); ++i) {
        if (turns[i].elapsed > 101 && turns[i].elapsed < 3101 &&
            turns[i].nextUpdate != turns[i - 1].nextUpdate) {
            ++framesDuringPause;
        }
    }
    EXPECT_GT(framesDuringPause, 100);
}

TEST_F(LoopTest, APauseBegunAtElapsedZeroIsRecordedFromTheNextTurn) {
    host.onYield = [](FormMain& f) {
        if (f.GameClock.Elapsed == 0) {
            f.Paused = true;
        }
    };
    Play(1);
    EXPECT_EQ(form.PauseStart, 1);
    EXPECT_EQ(form.LastBall, -1);  // no spawn while paused
}

struct SpacingCase {
    int32_t words;
    int32_t elapsed;
    int32_t added;
};

TEST_F(LoopTest, FrameSpacingShrinksWithWordsAndRoundsHalvesToEven) {
    const SpacingCase cases[] = {{0, 100, 25},   {9, 100, 25},   {10, 100, 24}, {10, 101, 25},
                                 {11, 101, 24},  {30, 100, 24},  {30, 101, 23}, {100, 7, 20},
                                 {190, 100, 16}, {190, 101, 15}, {200, 5, 15},  {5000, 5, 15}};
    for (const SpacingCase& c : cases) {
        form.WordCount = c.words;
        EXPECT_EQ(form.NextUpdateAfter(c.elapsed), c.elapsed + c.added)
            << c.words << " words at " << c.elapsed;
    }
}

TEST_F(LoopTest, AFullBoardSpellsGameOverOnceAndEndsFiveSecondsLater) {
    int32_t filledAt = -1;
    host.onYield = [&](FormMain& f) {
        if (f.GameClock.Elapsed == 200) {
            f.Board[0][1] = 'Q';
            filledAt = 201;  // detected in the next turn
        }
    };
    Play(20000);
    ASSERT_EQ(host.committed.size(), 1u);
    // The game ended in the first turn more than 5000 ms after the detection.
    EXPECT_EQ(form.GameClock.Elapsed, filledAt + 5001);
    EXPECT_EQ(form.GameClock.GameOverEnd, filledAt + 5000);
    EXPECT_EQ(host.menusShown, 1);
    EXPECT_EQ(host.destroyed, 1);
    // ResetGame has cleared the states; the sprites and LastBall stay: one regular ball
    // and the eight letters, never a second set.
    ASSERT_EQ(form.LastBall, 8);
    const char* letters = "gameover";
    const int16_t xs[] = {60, 100, 140, 180, 260, 300, 340, 380};
    for (int i = 0; i < 8; ++i) {
        const Sprite& ball = *form.Balls[i + 1];
        EXPECT_EQ(ball.x(), xs[i]) << letters[i];
        EXPECT_GT(ball.Y(), 5) << letters[i];
    }
    // The regular ball was stopped where it was when the board filled.
    EXPECT_EQ(form.Balls[0]->SpeedX(), 0);
    EXPECT_EQ(form.Balls[0]->SpeedY(), 0);
}

TEST_F(LoopTest, TheGameOverLettersAreQueuedAndFall) {
    host.onYield = [](FormMain& f) {
        if (f.GameClock.Elapsed == 10) {
            f.Board[0][1] = 'Q';
        }
        if (f.GameClock.Elapsed == 11) {
            f.Running = false;
        }
    };
    Play(100);
    ASSERT_TRUE(form.GameOver);
    ASSERT_EQ(form.LastBall, 8);
    std::string spelled;
    for (int slot = 1; slot <= 8; ++slot) {
        spelled += form.BallLetter[slot];
        EXPECT_EQ(form.Balls[slot]->Y(), 5);
        EXPECT_EQ(form.Balls[slot]->SpeedY(), 4);
        EXPECT_EQ(form.Balls[slot]->SpeedX(), 0);
        EXPECT_EQ(form.BallQueue[slot], slot);
    }
    EXPECT_EQ(spelled, "GAMEOVER");
    EXPECT_EQ(form.BallSpin[0], 0);
}

TEST_F(LoopTest, EndGameClosesTheWindowOnceAndTheInnerCallDoesNotCloseAgain) {
    host.onYield = [](FormMain& f) {
        if (f.GameClock.Elapsed == 50) {
            f.Score = 77;
            f.EndGame();
            f.EndGame();      // asked again in the same game
            f.CloseWindow();  // and a close request on a closed window
        }
    };
    Play(1000);
    EXPECT_EQ(form.GameClock.Elapsed, 50);
    EXPECT_FALSE(form.Running);
    EXPECT_EQ(host.committed, std::vector<int32_t>{77});
    EXPECT_EQ(host.menusShown, 1);
    EXPECT_EQ(host.destroyed, 1);
    EXPECT_FALSE(host.shown);
    EXPECT_EQ(form.Score, 0);  // ResetGame ran
    for (const auto& track : form.Tracks) {
        EXPECT_EQ(track, nullptr);
    }
    EXPECT_NE(form.Music, nullptr);  // the performance itself stays
    EXPECT_GE(form.TheDisplay->RestoreDisplayModeCount(), 1);
}

TEST_F(LoopTest, TheCloseRequestAndThePictureBoxEndTheGame) {
    for (int way = 0; way < 2; ++way) {
        TestHost localHost;
        FormMain local(localHost);
        localHost.onYield = [way](FormMain& f) {
            if (f.GameClock.Elapsed == 30) {
                if (way == 0) {
                    f.CloseWindow();
                } else {
                    f.Picture1_Click();
                }
            }
        };
        localHost.stopAt = 1000;
        local.Load();
        EXPECT_EQ(local.GameClock.Elapsed, 30) << way;
        EXPECT_EQ(localHost.menusShown, 1) << way;
        EXPECT_EQ(localHost.destroyed, 1) << way;
        EXPECT_EQ(localHost.committed.size(), 1u) << way;
    }
}

TEST_F(LoopTest, ASecondGameStartsAndClosesAgain) {
    host.onYield = [](FormMain& f) {
        if (f.GameClock.Elapsed == 40) {
            f.KeyDown(27, 0);
        }
    };
    Play(1000);
    const uint32_t secondStart = host.tick;
    host.onYield = [](FormMain& f) {
        if (f.GameClock.Elapsed == 60) {
            f.KeyDown(27, 0);
        }
    };
    host.stopAt = secondStart + 1000;
    form.Load();
    EXPECT_EQ(form.GameClock.Elapsed, 60);
    EXPECT_EQ(form.GameClock.StartTick, static_cast<int32_t>(secondStart));
    EXPECT_EQ(host.destroyed, 2);
    EXPECT_EQ(host.menusShown, 2);
}

TEST_F(LoopTest, TheCaptionShowsTheScoreOnceASecondAndKeepsItsTimeIntoTheNextGame) {
    form.Score = 42;
    host.onYield = [](FormMain& f) {
        f.Score = 42;
        if (f.GameClock.Elapsed == 2500) {
            f.KeyDown(27, 0);
        }
    };
    Play(5000);
    // Frames run at 1, 27, 53, ... (26 apart): the caption is set by the first frame
    // past 1000 and by the first past that frame + 1000.
    EXPECT_EQ(host.captions, (std::vector<std::string>{"SCORE: 42", "SCORE: 42"}));
    EXPECT_EQ(form.GameClock.LastSecond, 2029);

    // The next game's clock starts again at 0, but the caption waits until its frames
    // pass the first game's last caption time by more than 1000.
    host.captions.clear();
    host.stopAt = 0xFFFFFFFFu;
    size_t captionsAt3000 = 99;
    host.onYield = [&](FormMain& f) {
        f.Score = 7;
        if (f.GameClock.Elapsed == 3000) {
            captionsAt3000 = host.captions.size();
        }
        if (f.GameClock.Elapsed == 3100) {
            f.Running = false;
        }
    };
    form.Load();
    EXPECT_EQ(captionsAt3000, 0u);
    EXPECT_EQ(host.captions, std::vector<std::string>{"SCORE: 7"});
    EXPECT_EQ(form.GameClock.LastSecond, 3043);
}

struct StartFailure {
    const char* name;
    const char* missingFile;   // removed from the program folder
    const char* failingTrack;  // a track that does not load
    const char* message;
    bool endsTheGame;
};

TEST(StartUpFailureTest, EachFailedStepShowsItsMessageAndTheLoopNeverStarts) {
    const StartFailure cases[] = {
        {"backdrop", "blueyellow640.bmp", nullptr, "Error loading blueyellow.bmp", true},
        {"word list", "dictionaryout.txt", nullptr, kLoadFailure, false},
        {"track", nullptr, "lallegro.mid", "Error loading music file lallegro", true},
    };
    for (const StartFailure& c : cases) {
        TestHost host;
        FormMain form(host);
        if (c.missingFile != nullptr) {
            host.Folder().Remove(c.missingFile);
        }
        if (c.failingTrack != nullptr) {
            host.failingTracks.insert(c.failingTrack);
        }
        host.stopAt = 100;
        form.Load();
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(host.yields, 0) << c.name;
        EXPECT_EQ(host.menusShown, c.endsTheGame ? 1 : 0) << c.name;
        EXPECT_EQ(host.destroyed, c.endsTheGame ? 1 : 0) << c.name;
    }
}

// A failure the game has no message of its own for (here the random source) stops the
// loop with the one general message; nothing is undone, and Escape still ends the game.
class ThrowingHost final : public TestHost {
  public:
    float Rnd() override {
        if (GameStarted()) {
            throw std::runtime_error("no random source");
        }
        return TestHost::Rnd();
    }
    bool GameStarted() const { return tick > 500; }
};

TEST(LoopFailureTest, AFailureInTheLoopShowsTheGeneralMessageAndLeavesTheWindow) {
    ThrowingHost host;
    FormMain form(host);
    host.stopAt = 10000;
    form.Load();
    EXPECT_EQ(host.messages, std::vector<std::string>{kLoadFailure});
    EXPECT_TRUE(form.Running);
    EXPECT_TRUE(host.shown);
    EXPECT_EQ(host.destroyed, 0);
    EXPECT_EQ(host.menusShown, 0);
    EXPECT_EQ(form.GameClock.Elapsed, 2802);  // the second regular spawn

    form.KeyDown(27, 0);
    EXPECT_FALSE(form.Running);
    EXPECT_EQ(host.menusShown, 1);
    EXPECT_EQ(host.destroyed, 1);
}

TEST(LoopFailureTest, AMissingBallPictureEndsTheGameInTheSpawnTurn) {
    TestHost host;
    FormMain form(host);
    host.Folder().Remove("a animated.bmp");
    host.draws = {0.0f};  // every regular ball is an A
    host.stopAt = 100;
    form.Load();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Error loading rotating_sphere.bmp"});
    EXPECT_EQ(host.menusShown, 1);
    EXPECT_FALSE(form.Running);
    EXPECT_EQ(form.GameClock.Elapsed, 1);
    EXPECT_EQ(form.GameClock.NextUpdate, 0);  // the rest of that turn was skipped
}

}  // namespace
