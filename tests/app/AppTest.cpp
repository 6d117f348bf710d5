// The app's loop after PLAY: the name prompt, the menu closed while the game runs, the
// score committed to the table and its file, the menu back.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "tests/support/MenuFolderTest.h"
#include "tests/support/SdlTestSession.h"

namespace {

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

    App app;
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

}  // namespace
