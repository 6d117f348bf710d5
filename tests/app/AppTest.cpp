// The app's loop after PLAY: the name prompt, the menu closed while the game runs, the
// score committed to the table and its file, the menu back. And this run's settings: the
// settings file's with the command line's on top, the player's changes saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include "tests/support/MenuFolderTest.h"
#include "tests/support/SdlTestSession.h"

namespace {

// Where a test's settings file goes: beside its program folder, gone before it starts.
std::filesystem::path SettingsPath() {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("wt-settings-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) /
        "settings.txt";
    std::filesystem::remove_all(path.parent_path());
    return path;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AppTest : public MenuFolderTest {
  protected:
    void SetUp() override {
        MenuFolderTest::SetUp();
        app.askName = [this](const std::string& message, const std::string& title, WindowHandle) {
            asked.push_back(message + " | " + title);
            return name;
        };
        app.playGame = [this] {
            menuLoadedDuringGame = app.Menu().Window().IsLoaded();
            nameDuringGame = app.Table().PlayerName;
            return gameScore;
        };
    }

    SettingsFile settings{SettingsPath()};
    App app{settings, CommandLine()};
    std::string name = "AL";
    std::vector<std::string> asked;
    int32_t gameScore = 0;
    bool menuLoadedDuringGame = true;
    std::string nameDuringGame = "unset";
};

TEST_F(AppTest, PlayAsksTheNameClosesTheMenuAndComesBackWithTheNewTable) {
    name = " Al ";
    gameScore = 600;
    app.Menu().Show();
    app.PlayRound();
    EXPECT_EQ(asked, (std::vector<std::string>{"PLEASE ENTER YOUR NAME | Wordtumbler"}));
    EXPECT_FALSE(menuLoadedDuringGame);
    EXPECT_EQ(nameDuringGame, " Al ");
    ASSERT_TRUE(app.Menu().Window().IsLoaded());
    EXPECT_EQ(app.Menu().NameLabels[1].Text(), "2)  " + name);
    EXPECT_EQ(app.Menu().ScoreLabels[1].Text(), "600");
    EXPECT_EQ(app.Menu().NameLabels[2].Text(), "3)  BO");
    EXPECT_NE(ReadHighs().find("ACE\r\n 875 \r\n Al \r\n 600 \r\nBO\r\n"), std::string::npos);
}

TEST_F(AppTest, CancelledPromptStillPlaysUnderAnEmptyName) {
    name = "";
    gameScore = 10;
    app.Menu().Show();
    app.PlayRound();
    EXPECT_EQ(nameDuringGame, "");
    EXPECT_EQ(app.Menu().NameLabels[2].Text(), "3)  ");
    EXPECT_EQ(app.Menu().ScoreLabels[2].Text(), "10");
}

TEST_F(AppTest, AGameThatThrowsStillBringsTheMenuBack) {
    app.playGame = []() -> int32_t { throw std::runtime_error("no display"); };
    app.Menu().Show();
    app.PlayRound();
    EXPECT_TRUE(app.Menu().Window().IsLoaded());
    EXPECT_EQ(app.Menu().NameLabels[0].Text(), "1)  ACE");
}

// The settings of one run of the app, from a settings file and a command line.
class AppSettingsTest : public MenuFolderTest {
  protected:
    void WriteSettings(const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Starts the app as the program does: the file read, then the command line.
    App& Start(const std::vector<std::string>& arguments) {
        std::ostringstream warnings;
        settings.Load(warnings);
        commandLine = ParseCommandLine(arguments);
        app.emplace(settings, commandLine);
        return *app;
    }

    std::filesystem::path path = SettingsPath();
    SettingsFile settings{path};
    CommandLine commandLine;
    std::optional<App> app;
};

TEST_F(AppSettingsTest, TheFilesSettingsWithTheCommandLineOnTopReachTheMenuAndTheGame) {
    WriteSettings("fullscreen=true\nmusic=on\nvolume=60\nrenderer=hardware\n");
    App& started = Start({"--window", "--no-music", "--renderer=software"});
    EXPECT_FALSE(started.Host().FullScreen());
    EXPECT_FALSE(started.Host().MusicOn());
    EXPECT_EQ(started.Host().MusicVolume(), 60);
    EXPECT_EQ(started.Host().ScreenPath(), PresentPath::Software);
    EXPECT_EQ(started.Menu().MusicButton.Caption, "MUSIC OFF");
    EXPECT_EQ(ReadFile(path), "fullscreen=true\nmusic=on\nvolume=60\nrenderer=hardware\n")
        << "the command line's choices are for this run only";
}

TEST_F(AppSettingsTest, ThePlayersChangesHoldForTheRunAndAreSaved) {
    WriteSettings("# mine\nvolume=60\nrenderer=hardware\n");
    App& started = Start({"--no-music", "--fullscreen", "--renderer=software"});
    // "+" turns the music on, louder; the game's next start hears it.
    started.Menu().ChangeVolume(TitleMenu::kVolumeStep);
    EXPECT_TRUE(started.Host().MusicOn());
    EXPECT_EQ(started.Host().MusicVolume(), 70);
    // The one-run renderer stays out of the file.
    EXPECT_EQ(ReadFile(path), "# mine\nvolume=70\nrenderer=hardware\nfullscreen=true\nmusic=on\n");
    // F11 in a game: the host tells the app, which keeps the window.
    started.Host().ChooseFullScreen(false);
    EXPECT_FALSE(started.Host().FullScreen());
    EXPECT_EQ(ReadFile(path), "# mine\nvolume=70\nrenderer=hardware\nfullscreen=false\nmusic=on\n");
    started.Menu().SwitchMusic();
    EXPECT_FALSE(started.Host().MusicOn());
    EXPECT_EQ(ReadFile(path),
              "# mine\nvolume=70\nrenderer=hardware\nfullscreen=false\nmusic=off\n");
}

TEST_F(AppSettingsTest, AChoiceTheCommandLineMadeAlreadyIsNotSavedAgain) {
    App& started = Start({"--window"});
    started.Host().ChooseFullScreen(true);  // back to what the (missing) file says
    EXPECT_TRUE(started.Host().FullScreen());
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing differs from the file";
}

}  // namespace
