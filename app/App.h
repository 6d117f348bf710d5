#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/SdlGameScreenHost.h"
#include "app/Settings.h"
#include "records/HighScoreTable.h"
#include "screens/HelpWindow.h"
#include "screens/NamePrompt.h"
#include "screens/TitleMenu.h"

struct CommandLine;
class SettingsFile;

// The program's loop: one screen at a time, title menu, name prompt, game, title menu,
// until the last window has closed. It owns the high-score table and commits every
// finished game's score to it, and it keeps this run's settings: the settings file's with
// the command line's choices on top. What the player changes (F11 in a game, the music
// control of the menu) holds for this run and is saved to the settings file.
class App final {
  public:
    // One game: played to its end, it returns the final score.
    using GamePlayer = std::function<int32_t()>;

    App(SettingsFile& settingsFile, const CommandLine& commandLine);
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
    // The game's surroundings: they hold this run's settings.
    SdlGameScreenHost& Host() { return host_; }

    // The name prompt and the game; the real ones unless replaced (tests play their own).
    NameAsker askName;
    GamePlayer playGame;

  private:
    void CommitGameScore(int32_t score);
    // The player changed a setting: changed becomes this run's settings, and what differs
    // from them is saved (only that: the command line's choices for this run stay out of
    // the file).
    void Keep(const Settings& changed);

    SettingsFile& settingsFile_;
    Settings settings_;
    HighScoreTable table_;
    SdlGameScreenHost host_;
    HelpWindow help_;
    TitleMenu menu_;
};
