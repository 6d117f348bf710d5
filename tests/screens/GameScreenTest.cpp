// The game screen around a game: start-up and its failures, the window, the music, the
// caption, the files it writes, and every way a game ends.

#include "screens/GameScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/Display.h"
#include "rules/Keys.h"
#include "tests/support/FakeGameScreenHost.h"
#include "tests/support/WordListFailure.h"

namespace {

constexpr const char* kLoadFailure =
    "ERROR LOADING.  PLEASE MAKE SURE YOU HAVE DIRECTX 8 OR HIGHER LOADED.";
constexpr int16_t kPauseKey = 80;  // any key but Escape and the arrows pauses

// The game's clock as the screen's host sees it at a yield.
int32_t Elapsed(const GameScreen& screen) {
    return screen.GetGame().State().clock.elapsed;
}

// Runs the script at the yield whose game time is elapsed.
std::function<void(GameScreen&)> At(int32_t elapsed, std::function<void(GameScreen&)> script) {
    return [elapsed, script](GameScreen& screen) {
        if (Elapsed(screen) == elapsed) {
            script(screen);
        }
    };
}

void ExpectTracksReleased(const GameScreen& screen, const std::string& name) {
    for (int k = 1; k <= Playlist::kTracks; ++k) {
        EXPECT_EQ(screen.Music().TrackAt(k), nullptr) << name << ": track " << k;
    }
}

TEST(GameScreenTest, AStartedGameShowsItsWindowAndPlaysTheFirstTrack) {
    FakeGameScreenHost host;
    bool shownWhilePlaying = false;
    host.onYield = At(1, [&](GameScreen&) { shownWhilePlaying = host.shown; });
    host.stopAt = 2;
    GameScreen screen(host);
    screen.Play();
    EXPECT_TRUE(shownWhilePlaying);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.pointers, std::vector<MousePointer>{MousePointer::Default});
    EXPECT_EQ(screen.Music().TrackNumber(), 1);
    ASSERT_FALSE(host.musicLog.empty());
    EXPECT_EQ(host.musicLog.front(), "play rondosflute");
}

// The music is held from the turn a pause begins to the turn it ends.
TEST(GameScreenTest, APausedGameHoldsItsMusicUntilItGoesOn) {
    FakeGameScreenHost host;
    std::vector<bool> held;
    host.onYield = [&](GameScreen& screen) {
        const MusicPlayer* music = screen.Music().Music();
        held.push_back(music != nullptr && music->Paused());
        if (host.tick == 10 || host.tick == 20) {
            screen.KeyDown(kPauseKey);  // pauses, then ends the pause
        }
    };
    host.stopAt = 30;
    GameScreen screen(host);
    screen.Play();
    ASSERT_GE(held.size(), 25u);
    for (size_t turn = 0; turn < held.size(); ++turn) {
        EXPECT_EQ(held[turn], turn > 10 && turn <= 20) << "turn " << turn;
    }
}

struct WayOut {
    const char* name;
    std::function<void(GameScreen&)> act;  // at game time 50, with a score of 77
    int32_t endsAt;                        // the game time of the last turn
};

TEST(GameScreenTest, EveryWayOutClosesTheWindowOnceAndReturnsTheScore) {
    const WayOut ways[] = {
        {"close request",
         [](GameScreen& screen) {
             screen.CloseRequested();
             screen.CloseRequested();  // asked again in the same game
             screen.KeyDown(Keys::kEscape);
         },
         50},
        {"Escape",
         [](GameScreen& screen) {
             screen.KeyDown(Keys::kEscape);
             screen.CloseRequested();
         },
         50},
        // A ball in the second row of the leftmost column: GAME OVER from the next turn,
        // and the end more than 5000 ms after it.
        {"GAME OVER",
         [](GameScreen& screen) { screen.SetupGame().Setup().board.Put(0, 1, 'Q', 0); }, 51 + 5001},
    };
    for (const WayOut& way : ways) {
        FakeGameScreenHost host;
        GameScreen screen(host);
        host.onYield = At(50, [&way](GameScreen& playing) {
            playing.SetupGame().Setup().score = 77;
            way.act(playing);
        });
        host.stopAt = 20000;
        const GameOutcome outcome = screen.Play();

        EXPECT_EQ(outcome.score, 77) << way.name;
        EXPECT_EQ(Elapsed(screen), way.endsAt) << way.name;
        EXPECT_FALSE(host.shown) << way.name;
        EXPECT_EQ(host.destroyed, 1) << way.name;
        EXPECT_EQ(screen.GetDisplay()->ShutdownCount(), 1) << way.name;
        ExpectTracksReleased(screen, way.name);
        EXPECT_NE(screen.Music().Music(), nullptr) << way.name << ": the player itself stays";
        EXPECT_TRUE(host.messages.empty()) << way.name;

        // A closed window is not closed again.
        screen.CloseRequested();
        screen.KeyDown(Keys::kEscape);
        EXPECT_EQ(host.destroyed, 1) << way.name;
        EXPECT_EQ(screen.GetDisplay()->ShutdownCount(), 1) << way.name;
    }
}

TEST(GameScreenTest, ASecondGameStartsAndClosesAgain) {
    FakeGameScreenHost host;
    {
        GameScreen first(host);
        host.onYield = At(40, [](GameScreen& screen) { screen.KeyDown(Keys::kEscape); });
        first.Play();
    }
    const uint32_t secondStart = host.tick;
    GameScreen second(host);
    bool shownAgain = false;
    host.onYield = At(60, [&](GameScreen& screen) {
        shownAgain = host.shown;
        screen.KeyDown(Keys::kEscape);
    });
    second.Play();
    EXPECT_EQ(Elapsed(second), 60);
    EXPECT_EQ(second.GetGame().State().clock.startTick, secondStart);
    EXPECT_TRUE(shownAgain);
    EXPECT_EQ(host.destroyed, 2);
    EXPECT_EQ(std::count(host.musicLog.begin(), host.musicLog.end(), "play rondosflute"), 2);
}

TEST(GameScreenTest, TheCaptionShowsTheScoreOnceASecondAndKeepsItsTimeIntoTheNextGame) {
    FakeGameScreenHost host;
    {
        GameScreen first(host);
        host.onYield = [](GameScreen& screen) {
            screen.SetupGame().Setup().score = 42;
            if (Elapsed(screen) == 2500) {
                screen.KeyDown(Keys::kEscape);
            }
        };
        first.Play();
    }
    // Frames run at 1, 27, 53, ... (26 apart): the caption is set by the first frame
    // past 1000 and by the first past that frame + 1000.
    EXPECT_EQ(host.captions, (std::vector<std::string>{"SCORE: 42", "SCORE: 42"}));
    EXPECT_EQ(host.lastCaptionTime, 2029);

    // Kept on purpose: the next game's clock starts again at 0, but the caption waits
    // until its frames pass the first game's last caption time by more than 1000
    // (docs/QUIRKS.md, Pace).
    host.captions.clear();
    size_t captionsAt3000 = 99;
    GameScreen second(host);
    host.onYield = [&](GameScreen& screen) {
        screen.SetupGame().Setup().score = 7;
        if (Elapsed(screen) == 3000) {
            captionsAt3000 = host.captions.size();
        }
        if (Elapsed(screen) == 3100) {
            screen.CloseRequested();
        }
    };
    second.Play();
    EXPECT_EQ(captionsAt3000, 0u);
    EXPECT_EQ(host.captions, std::vector<std::string>{"SCORE: 7"});
    EXPECT_EQ(host.lastCaptionTime, 3043);
}

struct StartFailure {
    const char* name;
    const char* missingFile;  // removed from the program folder
    int failingTrack;         // 1 to 6: that track does not load
    std::function<std::string(FakeGameScreenHost&)> message;
    bool endsTheGame;  // false: the window stays up until the player closes it
};

std::function<std::string(FakeGameScreenHost&)> Text(const std::string& text) {
    return [text](FakeGameScreenHost&) { return text; };
}

TEST(GameScreenStartUpTest, EachFailedStepShowsItsMessageAndTheGameNeverStarts) {
    const StartFailure cases[] = {
        {"backdrop", "blueyellow640.bmp", 0, Text("Error loading blueyellow.bmp"), true},
        {"track", nullptr, 2, Text("Error loading music file lallegro"), true},
        // Any other failure at start-up shows the general message and the reason.
        {"word list", "dictionaryout.txt", 0,
         [](FakeGameScreenHost& host) {
             return std::string(kLoadFailure) + "\n" +
                    WordListFailure(host.folder.File("dictionaryout.txt").string());
         },
         false},
    };
    for (const StartFailure& c : cases) {
        FakeGameScreenHost host;
        if (c.missingFile != nullptr) {
            host.folder.Remove(c.missingFile);
        }
        host.failingTrack = c.failingTrack;
        GameScreen screen(host);
        bool waitingShown = true;
        bool waitingOpen = true;
        bool waitingIdle = true;
        host.onYield = [&](GameScreen& waiting) {
            waitingShown = waitingShown && host.shown;
            waitingOpen = waitingOpen && host.destroyed == 0;
            waitingIdle = waitingIdle && waiting.GetGame().State().lastBall == -1;
        };
        host.stopAt = 100;
        const GameOutcome outcome = screen.Play();

        EXPECT_EQ(host.messages, std::vector<std::string>{c.message(host)}) << c.name;
        EXPECT_EQ(outcome.score, 0) << c.name;
        EXPECT_FALSE(screen.GetGame().Running()) << c.name;
        EXPECT_EQ(host.destroyed, 1) << c.name;
        EXPECT_FALSE(host.shown) << c.name;
        ExpectTracksReleased(screen, c.name);
        if (c.endsTheGame) {
            EXPECT_EQ(host.yields, 0) << c.name;
        } else {
            // The player closed the waiting window at the tick after 100.
            EXPECT_EQ(host.yields, 101) << c.name;
            EXPECT_TRUE(waitingShown && waitingOpen && waitingIdle) << c.name;
        }
    }
}

// A random source that fails once the game has run for a while.
class FailingRandom final : public RandomSource {
  public:
    explicit FailingRandom(FakeGameScreenHost& host) : host_(host) {}
    float Draw() override {
        if (host_.tick > 500) {
            throw std::runtime_error("no random source");
        }
        return host_.random.Draw();
    }
    int SecondOfMinute() override { return host_.random.SecondOfMinute(); }

  private:
    FakeGameScreenHost& host_;
};

class FailingRandomHost final : public FakeGameScreenHost {
  public:
    RandomSource& Random() override { return failing_; }

  private:
    FailingRandom failing_{*this};
};

// A failure the game has no message of its own for stops the loop with the general
// message and its reason; nothing is undone, and Escape still ends the game.
TEST(GameScreenFailureTest, AFailureInTheLoopShowsTheGeneralMessageAndLeavesTheWindow) {
    FailingRandomHost host;
    GameScreen screen(host);
    struct Seen {
        bool running;
        bool shown;
        int destroyed;
        int32_t elapsed;
    };
    std::vector<Seen> seen;
    host.onYield = [&](GameScreen& playing) {
        if (!host.messages.empty()) {
            seen.push_back(
                {playing.GetGame().Running(), host.shown, host.destroyed, Elapsed(playing)});
            playing.KeyDown(Keys::kEscape);
        }
    };
    host.stopAt = 10000;
    screen.Play();
    EXPECT_EQ(host.messages,
              std::vector<std::string>{std::string(kLoadFailure) + "\nno random source"});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].running);
    EXPECT_TRUE(seen[0].shown);
    EXPECT_EQ(seen[0].destroyed, 0);
    EXPECT_EQ(seen[0].elapsed, 2802);  // the second regular spawn
    EXPECT_FALSE(screen.GetGame().Running());
    EXPECT_EQ(host.destroyed, 1);
}

TEST(GameScreenFailureTest, AMissingBallPictureEndsTheGameInTheSpawnTurn) {
    FakeGameScreenHost host;
    host.folder.Remove("a animated.bmp");
    host.random.draws = {0.0f};  // every regular ball is an A
    host.stopAt = 100;
    GameScreen screen(host);
    screen.Play();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Error loading rotating_sphere.bmp"});
    EXPECT_EQ(host.destroyed, 1);
    EXPECT_EQ(host.yields, 1);  // after the first turn only
    EXPECT_FALSE(screen.GetGame().Running());
    EXPECT_EQ(Elapsed(screen), 1);
    EXPECT_EQ(screen.GetGame().State().clock.nextUpdate, 0);  // the rest of that turn was skipped
}

struct EscapeCase {
    const char* name;
    bool paused;        // while paused, Escape only resumes
    bool dumpIsFolder;  // the board dump cannot be written
    int32_t endsAt;
    const char* dump;  // the file afterwards; null: none
};

TEST(GameScreenTest, EscapeDumpsTheWordColumnsAndEndsTheGame) {
    std::string written;
    for (int row = 0; row < 12; ++row) {
        written += "\r\n";
    }
    written += "QXZ\r\n\r\n";
    const EscapeCase cases[] = {
        {"playing", false, false, 40, written.c_str()},
        {"dump cannot be written", false, true, 40, nullptr},
        {"paused", true, false, 100, nullptr},
    };
    for (const EscapeCase& c : cases) {
        FakeGameScreenHost host;
        const std::filesystem::path dump = host.BoardDumpPath();
        if (c.dumpIsFolder) {
            std::filesystem::create_directory(dump);
        }
        GameScreen screen(host);
        host.onYield = [&c](GameScreen& playing) {
            if (c.paused && Elapsed(playing) == 39) {
                playing.KeyDown(kPauseKey);
            }
            if (Elapsed(playing) == 40) {
                Board& board = playing.SetupGame().Setup().board;
                board.Put(2, 12, 'Q', 0);
                board.Put(3, 12, 'X', 0);
                board.Put(4, 12, 'Z', 0);
                board.Put(7, 3, 'K', 0);  // the discard column is not written
                playing.KeyDown(Keys::kEscape);
            }
        };
        host.stopAt = 100;
        screen.Play();
        EXPECT_EQ(Elapsed(screen), c.endsAt) << c.name;
        EXPECT_EQ(host.destroyed, 1) << c.name;
        EXPECT_TRUE(host.messages.empty()) << c.name;
        if (c.dump != nullptr) {
            EXPECT_EQ(host.folder.Read("TEMP.TXT"), c.dump) << c.name;
        } else {
            EXPECT_TRUE(!std::filesystem::is_regular_file(dump)) << c.name;
        }
    }
}

// The active M drops onto a Q just below it in the first frame: the drop is refused and
// logged.
void BlockedDropAtTheFirstFrame(GameScreen& screen) {
    if (Elapsed(screen) != 0) {
        return;
    }
    Game& game = screen.SetupGame();
    GameState& state = game.Setup();
    game.SpawnBall('m', 590, 282);
    state.balls[0].speedX = 0;
    state.balls[0].speedY = 2;
    game.SpawnBall('q', 590, 312);
    state.balls[1].speedX = 0;
    state.balls[1].speedY = 0;
    state.activeBall = 0;
    state.dropNow = true;
}

TEST(GameScreenTest, TheJumpLogGetsTheLinesOfEveryFrameAppended) {
    FakeGameScreenHost host;
    std::ofstream(host.JumpLogPath(), std::ios::binary) << "earlier\r\n";
    host.onYield = BlockedDropAtTheFirstFrame;
    host.stopAt = 1;  // closed after the turn of the first frame
    GameScreen screen(host);
    screen.Play();
    EXPECT_EQ(host.folder.Read("testjump.txt"),
              "earlier\r\nM--no jump 590---282  --- hit Q-590- 312 \r\n");
}

TEST(GameScreenTest, AJumpLogThatCannotBeWrittenDoesNotStopTheGame) {
    FakeGameScreenHost host;
    std::filesystem::create_directory(host.JumpLogPath());
    host.onYield = BlockedDropAtTheFirstFrame;
    host.stopAt = 100;
    GameScreen screen(host);
    screen.Play();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Elapsed(screen), 100);  // played on until the player closed it
}

}  // namespace
