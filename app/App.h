#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/SdlGameScreenHost.h"
#include "records/HighScoreTable.h"
#include "screens/HelpWindow.h"
#include "screens/NamePrompt.h"
#include "screens/TitleMenu.h"

// The program's loop: one screen at a time, title menu, name prompt, game, title menu,
// until the last window has closed. It owns the high-score table and commits every
// finished game's score to it.
class App final {
  public:
    // One game: played to its end, it returns the final score.
    using GamePlayer = std::function<int32_t()>;

    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Shows the title menu and plays a game each time PLAY is pressed; returns when no
    // window is left.
    void Run();
    // What follows PLAY: the name prompt, the menu closed, the game, the score committed
    // and the menu shown again.
    void PlayRound();

    TitleMenu& Menu() { return menu_; }
    const HighScoreTable& Table() const { return table_; }

    // The name prompt and the game; the real ones unless replaced (tests play their own).
    NameAsker askName;
    GamePlayer playGame;

  private:
    void CommitGameScore(int32_t score);

    HighScoreTable table_;
    SdlGameScreenHost host_;
    HelpWindow help_;
    TitleMenu menu_;
};
