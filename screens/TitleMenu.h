#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "toolkit/Button.h"
#include "toolkit/ControlWindow.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"

class HelpWindow;
struct HighScoreTable;

// The title menu: the high-score list, Help, PLAY and EXIT. It is loaded afresh every
// time it is shown (at start and after every game), and each load reads the high-score
// file anew into the table. PLAY asks the app for a game: the app's loop sees the request
// (PlayRequested) and goes on to the name prompt and the game.
class TitleMenu final {
  public:
    static constexpr const char* kCaption = "Wordtumbler";
    static constexpr int kRows = 9;
    static constexpr int kLines = kRows + 1;

    TitleMenu(HelpWindow& help, HighScoreTable& table);
    TitleMenu(const TitleMenu&) = delete;
    TitleMenu& operator=(const TitleMenu&) = delete;

    // Loads (reading the high-score file) and shows the menu.
    void Show();
    ControlWindow& Window() { return window_; }

    // What the buttons do.
    void Play();
    void ShowHelp();
    void Exit();

    // Whether PLAY was pressed since the last TakePlayRequest; taking it clears it.
    bool PlayRequested() const { return playRequested_; }
    bool TakePlayRequest();

    Button HelpButton;
    Button PlayButton;
    Button ExitButton;
    Label TitleLabel;  // HIGH SCORES
    // Row by row: the place and the name ("1)  ACE"), and the score.
    std::array<Label, kRows> NameLabels;
    std::array<Label, kRows> ScoreLabels;
    // The white rules, top to bottom: one above the first row, then one below every row.
    std::array<Line, kLines> Lines;

  private:
    void LayOut();
    // Fills the rows from the high-score file; runs on every load.
    void Refill();

    HelpWindow& help_;
    HighScoreTable& table_;
    bool playRequested_ = false;
    ControlWindow window_;
};
