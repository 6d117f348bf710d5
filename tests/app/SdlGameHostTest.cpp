#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/FormMain.h"
#include "system/DataFolder.h"
#include "toolkit/EventPump.h"
#include "app/GameLauncher.h"
#include "system/ProgramFolder.h"
#include "app/SdlGameHost.h"
#include "toolkit/SdlRuntime.h"
#include "system/TickCounter.h"
#include "toolkit/Toolkit.h"

namespace {

class SdlGameHostTest : public ::testing::Test {
  protected:
    static std::unique_ptr<SdlRuntime> MakeRuntime() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        return std::make_unique<SdlRuntime>();
    }

    void SetUp() override {
        host.AttachForm(form);
        host.SetUnloadHooks([this](int32_t score) { committed.push_back(score); },
                            [this] { ++menusShown; });
    }

    void PushKey(SDL_Keycode key, SDL_Scancode scancode) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = host.WindowId();
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = scancode;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    std::unique_ptr<SdlRuntime> runtime = MakeRuntime();
    SdlGameHost host;
    FormMain form{host};
    std::vector<int32_t> committed;
    int menusShown = 0;
};

TEST_F(SdlGameHostTest, YieldHandsAPressedKeyToTheGameAtOnce) {
    ASSERT_NE(host.Window(), nullptr);
    PushKey(SDLK_p, SDL_SCANCODE_P);
    uint32_t before = TickCount();
    host.YieldEvents(form, before + 5000);
    EXPECT_LT(TickCount() - before, 1000u);
    EXPECT_TRUE(form.Paused);  // any key but Escape and the arrows pauses

    PushKey(SDLK_LEFT, SDL_SCANCODE_LEFT);
    host.YieldEvents(form, TickCount() + 5000);
    EXPECT_FALSE(form.Paused);  // while paused, any key only resumes
}

TEST_F(SdlGameHostTest, CloseRequestFromTheProgramsOwnLoopEndsTheGame) {
    // A stalled start-up leaves the window open with no game loop running: the close
    // request must still reach the game window through the ordinary event loop.
    ASSERT_NE(host.Window(), nullptr);
    host.ShowWindow();
    form.Score = 120;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = host.WindowId();
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&close), 1);

    EventPump::DoEvents(0);

    EXPECT_TRUE(host.Closed());
    EXPECT_EQ(committed, std::vector<int32_t>{120});
    EXPECT_EQ(menusShown, 1);
    EXPECT_EQ(host.WindowId(), 0u);
}

TEST_F(SdlGameHostTest, CaptionSetBeforeTheWindowExistsIsKept) {
    host.SetCaption("SCORE: 40");
    ASSERT_NE(host.Window(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(host.Window()), "SCORE: 40");
    host.SetCaption("WORDTUMBLER 1.0");
    EXPECT_STREQ(SDL_GetWindowTitle(host.Window()), "WORDTUMBLER 1.0");
}

TEST_F(SdlGameHostTest, JumpLogGoesWhereTheGameWritesItsFiles) {
    SetWritableDataFolder(WT_TEST_FIXTURES);
    EXPECT_EQ(std::filesystem::path(host.JumpLogPath()),
              std::filesystem::path(WT_TEST_FIXTURES) / "testjump.txt");
    SetWritableDataFolder({});
}

TEST(GameLauncher, FailedStartUpShowsItsMessageAndReturnsToTheMenu) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlRuntime runtime;
    std::string original = ProgramFolder();
    // A folder without any of the game's files: the first track cannot load.
    SetProgramFolder((std::filesystem::path(WT_TEST_FIXTURES) / "no-such-folder").string());
    {
        GameLauncher launcher;
        std::vector<int32_t> committed;
        int menusShown = 0;
        launcher.SetUnloadHooks([&](int32_t score) { committed.push_back(score); },
                                [&] { ++menusShown; });
        EXPECT_FALSE(launcher.GameWindowOpen());  // nothing keeps the program going yet
        ::testing::internal::CaptureStderr();
        launcher.PlayGame();
        std::string messages = ::testing::internal::GetCapturedStderr();

        EXPECT_FALSE(launcher.GameWindowOpen());
        EXPECT_FALSE(launcher.Game().Running);
        EXPECT_EQ(committed, std::vector<int32_t>{0});
        EXPECT_EQ(menusShown, 1);
        // The first step that needs a file fails; the outer failure never shows.
        EXPECT_TRUE(messages == "Wordtumbler: Error loading music file rondosflute\n" ||
                    messages == "Wordtumbler: Error initializing DirectMusic\n")
            << messages;
    }
    SetProgramFolder(original);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A program folder with the music and the pictures but no word list: start-up gets past
// the music and then fails with the outer failure message.
fs::path FolderWithoutWordList() {
    // Named apart, so that test runs of two build trees at once do not share it.
    fs::path folder = fs::temp_directory_path() /
                      ("wordtumbler-no-word-list-" + std::to_string(std::random_device{}()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(WT_PROGRAM_DIR)) {
        std::string extension = entry.path().extension().string();
        if (extension == ".mid" || extension == ".rmi" || extension == ".bmp") {
            fs::copy_file(entry.path(), folder / entry.path().filename());
        }
    }
    return folder;
}

TEST(GameLauncher, StalledStartUpLeavesTheWindowShownUntilThePlayerClosesIt) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlRuntime runtime;
    std::string original = ProgramFolder();
    fs::path folder = FolderWithoutWordList();
    SetProgramFolder(folder.string());
    {
        GameLauncher launcher;
        int menusShown = 0;
        launcher.SetUnloadHooks([](int32_t) {}, [&] { ++menusShown; });
        ::testing::internal::CaptureStderr();
        launcher.PlayGame();
        std::string messages = ::testing::internal::GetCapturedStderr();
        if (messages.find("Error loading music file") != std::string::npos) {
            GTEST_SKIP() << "no synthesiser for the music here: " << messages;
        }
        EXPECT_EQ(messages,
                  "Wordtumbler: ERROR LOADING.  PLEASE MAKE SURE YOU HAVE DIRECTX 8 OR HIGHER "
                  "LOADED.\n");

        // Start-up stopped before showing the window: it is shown now, and stays.
        ASSERT_TRUE(launcher.GameWindowOpen());
        WindowHandle window = launcher.Game().Host().Window();
        EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN, 0u);
        EXPECT_EQ(menusShown, 0);

        // The program's ordinary loop carries the player's close request to the game.
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.windowID = SDL_GetWindowID(window);
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        ASSERT_EQ(SDL_PushEvent(&close), 1);
        Toolkit::Run([&launcher] { return launcher.GameWindowOpen(); });

        EXPECT_FALSE(launcher.GameWindowOpen());
        EXPECT_EQ(menusShown, 1);
    }
    SetProgramFolder(original);
    fs::remove_all(folder);
}

}  // namespace

namespace {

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
