#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/Button.h"
#include "toolkit/ControlWindow.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"

class HelpWindow;
struct HighScoreTable;

// The title menu: the high-score list, Help, PLAY, EXIT and the music control. It is
// loaded afresh every time it is shown (at start and after every game), and each load
// reads the high-score file anew into the table. PLAY asks the app for a game: the app's
// loop sees the request (PlayRequested) and goes on to the name prompt and the game. Help
// opens beside the menu where the screen is wide enough for the pair.
class TitleMenu final {
  public:
    static constexpr const char* kCaption = "Wordtumbler";
    static constexpr int kRows = 9;
    static constexpr int kLines = kRows + 1;
    // The music's volume goes from 0 (silent) to kFullVolume; "-" and "+" change it by
    // kVolumeStep.
    static constexpr int32_t kFullVolume = 100;
    static constexpr int32_t kVolumeStep = 10;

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

    // What the music control shows; the player changes it with its buttons.
    void SetMusic(bool on, int32_t volume);
    // What the music buttons do: MUSIC turns the music on or off, "-" and "+" make it
    // quieter or louder by kVolumeStep and turn it on.
    void SwitchMusic();
    void ChangeVolume(int32_t step);
    // Told of every change the player makes with the music control.
    std::function<void(bool on, int32_t volume)> MusicChanged;

    Button HelpButton;
    Button PlayButton;
    Button ExitButton;
    // The music control, after EXIT in the tab order: MUSIC shows the volume ("MUSIC
    // 80%") or "MUSIC OFF".
    Button MusicButton;
    Button QuieterButton;
    Button LouderButton;
    Label TitleLabel;  // HIGH SCORES
    // Row by row: the place and the name ("1)  ACE"), and the score.
    std::array<Label, kRows> NameLabels;
    std::array<Label, kRows> ScoreLabels;
    // The white rules, top to bottom: one above the first row, then one below every row.
    std::array<Line, kLines> Lines;

  private:
    void LayOut();
    void MusicChosen(bool on, int32_t volume);
    // Fills the rows from the high-score file; runs on every load.
    void Refill();

    HelpWindow& help_;
    HighScoreTable& table_;
    bool playRequested_ = false;
    bool musicOn_ = true;
    int32_t musicVolume_ = kFullVolume;
    ControlWindow window_;
};
