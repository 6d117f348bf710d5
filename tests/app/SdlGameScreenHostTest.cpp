// The game screen's host over SDL: the window's events reach the screen while it yields,
// the caption and the jump log's place; and the game screen on the real host when its
// start-up fails.

#include "app/SdlGameScreenHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "screens/GameScreen.h"
#include "system/DataFolder.h"
#include "system/ProgramFolder.h"
#include "system/TickCounter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SdlTestSession.h"
#include "tests/support/WordListFailure.h"
#include "toolkit/SdlRuntime.h"

namespace {

namespace fs = std::filesystem;

void Push(const SDL_Event& event) {
    SDL_Event copy = event;
    ASSERT_EQ(SDL_PushEvent(&copy), 1);
}

class SdlGameScreenHostTest : public ::testing::Test {
  protected:
    SdlGameScreenHost host;
    GameScreen screen{host};
};

TEST_F(SdlGameScreenHostTest, YieldHandsAPressedKeyToTheScreenAtOnce) {
    ASSERT_NE(host.Window(), nullptr);
    Push(KeyEvent(host.WindowId(), SDLK_p));
    const uint32_t before = TickCount();
    host.YieldEvents(screen, before + 5000);
    EXPECT_LT(TickCount() - before, 1000u);
    EXPECT_TRUE(screen.GetGame().State().paused);  // any key but Escape and the arrows pauses

    Push(KeyEvent(host.WindowId(), SDLK_LEFT));
    host.YieldEvents(screen, TickCount() + 5000);
    EXPECT_FALSE(screen.GetGame().State().paused);  // while paused, any key only resumes
}

TEST_F(SdlGameScreenHostTest, TheCloseRequestInTheQueueEndsTheGameAtTheNextYield) {
    ASSERT_NE(host.Window(), nullptr);
    host.ShowWindow();
    Push(CloseEvent(host.WindowId()));
    host.YieldEvents(screen, TickCount() + 5000);
    EXPECT_FALSE(host.WindowExists());
    EXPECT_EQ(host.WindowId(), 0u);
}

TEST_F(SdlGameScreenHostTest, CaptionSetBeforeTheWindowExistsIsKept) {
    host.SetCaption("SCORE: 40");
    ASSERT_NE(host.Window(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(host.Window()), "SCORE: 40");
    host.SetCaption("WORDTUMBLER 1.0");
    EXPECT_STREQ(SDL_GetWindowTitle(host.Window()), "WORDTUMBLER 1.0");
}

TEST_F(SdlGameScreenHostTest, JumpLogGoesWhereTheGameWritesItsFiles) {
    SetWritableDataFolder(WT_TEST_FIXTURES);
    EXPECT_EQ(fs::path(host.JumpLogPath()), fs::path(WT_TEST_FIXTURES) / "testjump.txt");
    SetWritableDataFolder({});
}

// The game screen on the real host, with the program folder pointed elsewhere for the
// test.
class RealHostGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The music starts on SDL's dummy audio driver, so that no sound card is needed.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SetProgramFolder(folder.Path().string());
    }
    void TearDown() override { SetProgramFolder(original); }

    // Plays one game, keeping what it wrote to the error stream (the message boxes, with
    // the dummy video driver).
    GameOutcome PlayCapturingMessages(GameScreen& screen) {
        ::testing::internal::CaptureStderr();
        const GameOutcome outcome = screen.Play();
        messages = ::testing::internal::GetCapturedStderr();
        return outcome;
    }

    const std::string original = ProgramFolder();
    ScratchFolder folder;
    std::string messages;
};

TEST_F(RealHostGameTest, AFailedStartUpShowsItsMessageAndPlayReturns) {
    // A folder without any of the game's files: the first track cannot load.
    SdlGameScreenHost host;
    GameScreen screen(host);
    EXPECT_FALSE(host.WindowExists());
    const GameOutcome outcome = PlayCapturingMessages(screen);

    EXPECT_FALSE(host.WindowExists());
    EXPECT_EQ(outcome.score, 0);
    // The first step that needs a file fails; the general message never shows.
    const std::string noMusic =
        "Wordtumbler: Error initializing DirectMusic\nThe music could not start: ";
    EXPECT_TRUE(messages == "Wordtumbler: Error loading music file rondosflute\n" ||
                messages.rfind(noMusic, 0) == 0)
        << messages;
}

// What SDL queues for one window, in order: shown, the close request, hidden. Told from
// whichever thread queues the event.
class WindowEventLog final {
  public:
    explicit WindowEventLog(uint32_t windowId) : windowId_(windowId) {
        SDL_AddEventWatch(&WindowEventLog::Watch, this);
    }
    ~WindowEventLog() { SDL_DelEventWatch(&WindowEventLog::Watch, this); }
    WindowEventLog(const WindowEventLog&) = delete;
    WindowEventLog& operator=(const WindowEventLog&) = delete;

    std::vector<std::string> Entries() {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_;
    }
    bool Shown() {
        std::lock_guard<std::mutex> lock(mutex_);
        return !entries_.empty() && entries_.back() == "shown";
    }

  private:
    static int Watch(void* data, SDL_Event* event) {
        auto* log = static_cast<WindowEventLog*>(data);
        if (event->type != SDL_WINDOWEVENT || event->window.windowID != log->windowId_) {
            return 1;
        }
        const char* entry = event->window.event == SDL_WINDOWEVENT_SHOWN    ? "shown"
                            : event->window.event == SDL_WINDOWEVENT_HIDDEN ? "hidden"
                            : event->window.event == SDL_WINDOWEVENT_CLOSE  ? "close"
                                                                            : nullptr;
        if (entry != nullptr) {
            std::lock_guard<std::mutex> lock(log->mutex_);
            log->entries_.push_back(entry);
        }
        return 1;
    }

    uint32_t windowId_;
    std::mutex mutex_;
    std::vector<std::string> entries_;
};

TEST_F(RealHostGameTest, AStalledStartUpLeavesTheWindowShownUntilThePlayerClosesIt) {
    // The music and the pictures but no word list: start-up gets past the music and then
    // fails with the general message.
    for (const auto& entry : fs::directory_iterator(WT_PROGRAM_DIR)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".mid" || extension == ".rmi" || extension == ".bmp") {
            fs::copy_file(entry.path(), folder / entry.path().filename().string());
        }
    }
    SdlGameScreenHost host;
    GameScreen screen(host);
    ASSERT_NE(host.Window(), nullptr);
    const uint32_t windowId = host.WindowId();
    WindowEventLog log(windowId);
    // The player closes the window a moment after it has been shown (or, so that a
    // failing test still ends, after a long wait).
    std::atomic<bool> done{false};
    std::thread player([&] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!log.Shown() && std::chrono::steady_clock::now() < giveUp) {
            if (done) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        SDL_Event close = CloseEvent(windowId);
        SDL_PushEvent(&close);
    });
    PlayCapturingMessages(screen);
    done = true;
    player.join();
    if (messages.find("Error loading music file") != std::string::npos) {
        GTEST_SKIP() << "no synthesiser for the music here: " << messages;
    }
    const std::string reason = WordListFailure((folder / "dictionaryout.txt").string());
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(messages,
              "Wordtumbler: ERROR LOADING.  PLEASE MAKE SURE YOU HAVE DIRECTX 8 OR HIGHER "
              "LOADED.\n" +
                  reason + "\n");
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"shown", "close", "hidden"}));
    EXPECT_FALSE(host.WindowExists());
}

TEST(SdlRuntime, RefusesAScreenNobodySeesUnlessAskedForByName) {
    struct Case {
        const char* driver;
        const char* requested;
        bool refused;
    };
    for (const Case& c :
         {Case{"offscreen", nullptr, true}, Case{"dummy", "", true},
          Case{"offscreen", "offscreen", false}, Case{"dummy", "dummy", false},
          Case{"x11", nullptr, false}, Case{"windows", "", false}, Case{nullptr, nullptr, false}}) {
        EXPECT_EQ(SdlRuntime::InvisibleUnasked(c.driver, c.requested), c.refused)
            << (c.driver ? c.driver : "none") << " / " << (c.requested ? c.requested : "none");
    }
}

}  // namespace
