/*
 * Exercises TitleMenu over a HighScoreTable and a HelpWindow in a program folder prepared by
 * MenuFolderTest. The tests cover the pixel layout of the buttons, score rows and white rules, and
 * the rereading of the highs file on each Show. They also cover the keyboard focus order, help
 * opening once beside the menu, Exit leaving help open, the play request flag, and the music
 * buttons with their caption and MusicChanged callback.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/HighScoreTable.h"
#include "screens/HelpWindow.h"
#include "screens/TitleMenu.h"
#include "system/DataFolder.h"
#include "system/ProgramFolder.h"
#include "tests/support/MenuFolderTest.h"
#include "tests/support/SdlTestSession.h"
#include "toolkit/Toolkit.h"

namespace fs = std::filesystem;

namespace {

// The menu and the help window over a program folder of their own.
class MenuTest : public MenuFolderTest {
  protected:
    HighScoreTable table;
    HelpWindow help;
    // Declared after help and table because members are built in declaration order, and the menu
    // is constructed from both.
    TitleMenu menu{help, table};
};

TEST_F(MenuTest, LaysOutTheWindowAndControlsInPixels) {
    menu.Show();
    ControlWindow& w = menu.Window();
    EXPECT_EQ(w.Caption, "Wordtumbler");
    EXPECT_EQ(WindowSize(w.Handle()), std::make_pair(452, 508));
    EXPECT_EQ(menu.HelpButton.Bounds(), (PixelRect{48, 16, 161, 41}));
    EXPECT_EQ(menu.PlayButton.Bounds(), (PixelRect{248, 16, 161, 41}));
    EXPECT_EQ(menu.ExitButton.Bounds(), (PixelRect{304, 448, 129, 41}));
    EXPECT_EQ(menu.HelpButton.Caption, "Help");
    EXPECT_EQ(menu.PlayButton.Caption, "PLAY");
    EXPECT_EQ(menu.ExitButton.Caption, "EXIT");
    // Rows start at y 120 and are 32 px apart, so row 3 sits at 120 + 96 = 216. Names start at x
    // 40; scores end at 401, right-aligned.
    for (int row = 0; row < TitleMenu::kRows; ++row) {
        auto i = static_cast<size_t>(row);
        PixelRect nameBox = menu.NameLabels[i].Bounds();
        PixelRect scoreBox = menu.ScoreLabels[i].Bounds();
        EXPECT_EQ(nameBox.X, 40);
        EXPECT_EQ(nameBox.Y, 120 + 32 * row);
        EXPECT_EQ(scoreBox.X + scoreBox.W, 401) << "scores end at the right edge of their box";
        EXPECT_EQ(scoreBox.Y, 120 + 32 * row);
    }
    // The white rules: above the first row at 112 px and below each row, 3 px wide.
    SDL_Window* sdl = w.Handle();
    // The rules lie at 112 (above row 0), 152 (below row 0) and 408 (below the last of nine rows,
    // 120 + 32 * 9). Two pixels above each is blue again, and x 30 is left of where they start.
    for (int y : {112, 152, 152 + 32 * 8}) {
        EXPECT_EQ(PixelAt(sdl, 200, y), 0xFFFFFFu) << y;
        EXPECT_EQ(PixelAt(sdl, 200, y - 2), 0x0000FFu) << y;
        EXPECT_EQ(PixelAt(sdl, 30, y), 0x0000FFu) << "rules start at 56 px";
    }
}

// The fixture's highs file leaves the third name empty, so its row keeps only the place prefix.
// Place 10 is read into the table but there are only nine rows.
TEST_F(MenuTest, RowsShowTheFileAndEveryLoadReadsItAnew) {
    menu.Show();
    EXPECT_EQ(menu.NameLabels[0].Text(), "1)  ACE");
    EXPECT_EQ(menu.ScoreLabels[0].Text(), "875");
    EXPECT_EQ(menu.NameLabels[2].Text(), "3)  ");
    EXPECT_EQ(menu.ScoreLabels[8].Text(), "0");
    EXPECT_EQ(table.HighNames[9], "TENTH");  // read, but no row shows it
    // Unloading and showing again after rewriting the file proves that Show reads the file anew
    // rather than keeping the first load.
    menu.Window().Unload();
    WriteHighs(HighsText({{"ZED", 1200}}));
    menu.Show();
    EXPECT_EQ(menu.NameLabels[0].Text(), "1)  ZED");
    // A short file repeats its last line: every later place reads " 1200 " as name and score.
    EXPECT_EQ(menu.ScoreLabels[4].Text(), "1200");
}

// Focus starts on Help, so Enter opens the help window and leaves PlayRequested false. Tab then
// cycles Play, Exit, Music, Quieter, Louder and back to Help.
TEST_F(MenuTest, HelpHoldsTheFocusSoEnterOpensHelpNotAGame) {
    menu.Show();
    ASSERT_EQ(menu.Window().Focused(), &menu.HelpButton);
    menu.Window().PressKey(SDLK_RETURN);
    EXPECT_TRUE(help.Window().IsLoaded());
    EXPECT_FALSE(menu.PlayRequested());
    EXPECT_TRUE(menu.Window().IsLoaded());
    menu.Window().PressKey(SDLK_TAB);
    EXPECT_EQ(menu.Window().Focused(), &menu.PlayButton);
    // Then EXIT, and the music control after it.
    for (const Button* next : {&menu.ExitButton, &menu.MusicButton, &menu.QuieterButton,
                               &menu.LouderButton, &menu.HelpButton}) {
        menu.Window().PressKey(SDLK_TAB);
        EXPECT_EQ(menu.Window().Focused(), next) << next->Caption;
    }
}

// A second ShowHelp reuses the open window with the same handle, so only the menu and help are
// loaded.
TEST_F(MenuTest, HelpPressedTwiceGivesOneWindow) {
    menu.Show();
    menu.ShowHelp();
    WindowHandle first = help.Window().Handle();
    menu.ShowHelp();
    EXPECT_EQ(help.Window().Handle(), first);
    EXPECT_EQ(Toolkit::LoadedWindowCount(), 2);
    // Closing help leaves the menu as it was.
    help.Window().Unload();
    EXPECT_TRUE(menu.Window().IsLoaded());
    EXPECT_EQ(menu.Window().Focused(), &menu.HelpButton);
}

// Exit unloads the menu alone: the count drops to 1 with help still open, then to 0 once help
// closes.
TEST_F(MenuTest, ExitWithHelpOpenClosesOnlyTheMenu) {
    menu.Show();
    menu.ShowHelp();
    menu.Exit();
    EXPECT_FALSE(menu.Window().IsLoaded());
    EXPECT_TRUE(help.Window().IsLoaded());
    EXPECT_EQ(Toolkit::LoadedWindowCount(), 1);
    help.Window().Unload();
    EXPECT_EQ(Toolkit::LoadedWindowCount(), 0);
}

// Tab moves focus from Help to Play and Enter presses it. The request is only a flag: the menu
// stays loaded, and TakePlayRequest returns the flag and clears it.
TEST_F(MenuTest, PlayAsksTheAppForAGameAndLeavesTheMenuAsItIs) {
    menu.Show();
    EXPECT_FALSE(menu.PlayRequested());
    menu.Window().PressKey(SDLK_TAB);
    menu.Window().PressKey(SDLK_RETURN);
    EXPECT_TRUE(menu.PlayRequested());
    EXPECT_TRUE(menu.Window().IsLoaded());
    EXPECT_TRUE(menu.TakePlayRequest());
    EXPECT_FALSE(menu.PlayRequested());
}

TEST_F(MenuTest, TheMusicControlStandsLeftOfExitBelowTheTable) {
    menu.Show();
    EXPECT_EQ(menu.MusicButton.Bounds(), (PixelRect{24, 448, 129, 41}));
    EXPECT_EQ(menu.QuieterButton.Bounds(), (PixelRect{160, 448, 41, 41}));
    EXPECT_EQ(menu.LouderButton.Bounds(), (PixelRect{208, 448, 41, 41}));
    const PixelRect exit = menu.ExitButton.Bounds();
    // Louder's right edge, 208 + 41 = 249, lies well left of 303 (Exit's x minus 1).
    EXPECT_LT(menu.LouderButton.Bounds().X + menu.LouderButton.Bounds().W, exit.X - 1);
    // Below the last white rule (at 408 px) and inside the window.
    EXPECT_GT(menu.MusicButton.Bounds().Y, 120 + 32 * TitleMenu::kRows);
    EXPECT_LE(menu.MusicButton.Bounds().Y + menu.MusicButton.Bounds().H, 508);
    EXPECT_EQ(menu.MusicButton.Caption, "MUSIC 100%");
    EXPECT_EQ(menu.QuieterButton.Caption, "-");
    EXPECT_EQ(menu.LouderButton.Caption, "+");
}

// SetMusic sets the state without calling MusicChanged, so only clicks appear in heard. Music
// toggles on and off at the same volume, while Louder and Quieter change it by 10 and turn it on:
// from off at 30, Quieter gives on 20.
TEST_F(MenuTest, TheMusicButtonsChangeTheMusicAndSaySo) {
    std::vector<std::string> heard;
    menu.MusicChanged = [&](bool on, int32_t volume) {
        heard.push_back((on ? "on " : "off ") + std::to_string(volume));
    };
    menu.SetMusic(false, 30);
    menu.Show();
    EXPECT_EQ(menu.MusicButton.Caption, "MUSIC OFF");
    struct Step {
        Button* button;
        const char* caption;
    };
    for (const Step& step :
         {Step{&menu.MusicButton, "MUSIC 30%"}, Step{&menu.MusicButton, "MUSIC OFF"},
          Step{&menu.LouderButton, "MUSIC 40%"}, Step{&menu.QuieterButton, "MUSIC 30%"},
          Step{&menu.MusicButton, "MUSIC OFF"}, Step{&menu.QuieterButton, "MUSIC 20%"}}) {
        step.button->Click();
        EXPECT_EQ(menu.MusicButton.Caption, step.caption);
    }
    EXPECT_EQ(heard,
              (std::vector<std::string>{"on 30", "off 30", "on 40", "on 30", "off 30", "on 20"}));
    // The volume stays within 0 to 100.
    menu.SetMusic(true, 95);
    menu.LouderButton.Click();
    menu.LouderButton.Click();
    EXPECT_EQ(menu.MusicButton.Caption, "MUSIC 100%");
    menu.SetMusic(true, 5);
    menu.QuieterButton.Click();
    EXPECT_EQ(menu.MusicButton.Caption, "MUSIC 0%");
    EXPECT_EQ(heard.back(), "on 0");
}

// The screen must fit the 452 px menu, a 16 px gap and the 513 px help. The pair is centred, with
// the margins differing by at most 1 px when the space left over is odd.
TEST_F(MenuTest, HelpOpensBesideTheMenuThePairCentredTogether) {
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
    ASSERT_GE(screen.w, 452 + 16 + 513) << "the test screen must be wide enough for the pair";
    menu.Show();
    menu.ShowHelp();
    int menuX = 0;
    int menuY = 0;
    int helpX = 0;
    int helpY = 0;
    SDL_GetWindowPosition(menu.Window().Handle(), &menuX, &menuY);
    SDL_GetWindowPosition(help.Window().Handle(), &helpX, &helpY);
    EXPECT_EQ(helpX, menuX + 452 + 16);
    EXPECT_EQ(helpY, menuY);
    const int leftMargin = menuX - screen.x;
    const int rightMargin = screen.x + screen.w - (helpX + 513);
    EXPECT_LE(std::abs(leftMargin - rightMargin), 1) << leftMargin << " and " << rightMargin;
    // Shown again while open, help stays where it is.
    SDL_SetWindowPosition(help.Window().Handle(), 5, 5);
    menu.ShowHelp();
    SDL_GetWindowPosition(help.Window().Handle(), &helpX, &helpY);
    EXPECT_EQ(helpX, 5);
}

}  // namespace
