/*
 * Builds the title menu and wires its buttons. The constructor lays out every control, hooks each
 * load of the window to Refill, and binds each button's Click to a member. Refill reads the
 * high-score file into the shared table and fills the rows from it. PLAY only sets a flag, which
 * TakePlayRequest hands out once. The music buttons go through MusicChosen, which clamps and shows
 * the new choice through SetMusic and then tells MusicChanged.
 */
#include "screens/TitleMenu.h"

#include <algorithm>
#include <cstddef>

#include "records/HighScoreTable.h"
#include "screens/HelpWindow.h"
#include "toolkit/Toolkit.h"
#include "toolkit/WindowPlacement.h"

namespace {

const FontChoice kButtonFont{"Comic Sans MS", 12, true};
const FontChoice kHeadingFont{"Comic Sans MS", 18, true};
const FontChoice kRowFont{"Comic Sans MS", 14.25, true};

// Rows start at kRowTop and step down by kRowPitch: row 0 at 1800, row 8 at 1800 + 8 × 480 = 5640.
constexpr int kRowTop = 1800;
constexpr int kRowPitch = 480;
// The top rule sits 120 units above the first row's top.
constexpr int kTopLineY = 1680;

// All buttons share one font and one height. tabIndex sets the tab order, so the calls in LayOut
// decide which button has the focus first.
void PlaceButton(Button& button, const char* caption, int left, int top, int width, int tabIndex) {
    button.Caption = caption;
    button.Font = kButtonFont;
    button.Left = left;
    button.Top = top;
    button.Width = width;
    button.Height = 615;
    button.TabIndex = tabIndex;
}

// The name and score labels share one look; only the alignment differs, left for names and right
// for scores.
void StyleRowLabel(Label& label, Label::Align alignment) {
    label.Font = kRowFont;
    label.ForeColor = Colors::kWhite;
    label.BackColor = Colors::kBlue;
    label.Alignment = alignment;
    label.AutoSize = true;
}

}  // namespace

TitleMenu::TitleMenu(HelpWindow& help, HighScoreTable& table)
    : help_(help), table_(table), window_(kCaption) {
    LayOut();
    // Refill runs on every load, so each Show, including the one after a game, reads the
    // high-score file again.
    window_.OnLoad = [this] { Refill(); };
    HelpButton.Click = [this] { ShowHelp(); };
    PlayButton.Click = [this] { Play(); };
    ExitButton.Click = [this] { Exit(); };
    MusicButton.Click = [this] { SwitchMusic(); };
    QuieterButton.Click = [this] { ChangeVolume(-kVolumeStep); };
    LouderButton.Click = [this] { ChangeVolume(kVolumeStep); };
    // Shows the starting choice (music on, full volume) on the music button's caption.
    SetMusic(musicOn_, musicVolume_);
}

void TitleMenu::LayOut() {
    window_.InsideWidth = 6780;
    window_.InsideHeight = 7620;
    window_.BackColor = Colors::kBlue;
    window_.Icon = IconArt::Menu;

    // Kept on purpose: Help comes first in the tab order, so it holds the focus when the
    // menu opens and Enter at once opens help, not a game (docs/QUIRKS.md, Menu).
    PlaceButton(HelpButton, "Help", 720, 240, 2415, 0);
    PlaceButton(PlayButton, "PLAY", 3720, 240, 2415, 1);
    PlaceButton(ExitButton, "EXIT", 4560, 6720, 1935, 2);
    // The music control stands left of EXIT, below the table, where nothing else is.
    PlaceButton(MusicButton, "", 360, 6720, 1935, 3);
    PlaceButton(QuieterButton, "-", 2400, 6720, 615, 4);
    PlaceButton(LouderButton, "+", 3120, 6720, 615, 5);

    TitleLabel.SetText("HIGH SCORES");
    TitleLabel.Left = 2055;
    TitleLabel.Top = 1080;
    TitleLabel.Width = 2625;
    TitleLabel.Height = 525;
    TitleLabel.Font = kHeadingFont;
    TitleLabel.ForeColor = Colors::kWhite;
    TitleLabel.BackColor = Colors::kBlue;
    TitleLabel.Alignment = Label::Align::Center;
    TitleLabel.AutoSize = true;
    window_.Add(TitleLabel);

    // The rows start with placeholder texts ("1)", "SCORE1"), which Refill replaces on each load.
    for (int row = 0; row < kRows; ++row) {
        auto i = static_cast<size_t>(row);
        Label& name = NameLabels[i];
        name.SetText(std::to_string(row + 1) + ")");
        name.Left = 600;
        name.Top = kRowTop + kRowPitch * row;
        name.Width = 285;
        name.Height = 405;
        StyleRowLabel(name, Label::Align::Left);
        Label& score = ScoreLabels[i];
        score.SetText("SCORE1");
        score.Left = 4875;
        score.Top = kRowTop + kRowPitch * row;
        score.Width = 1140;
        score.Height = 405;
        StyleRowLabel(score, Label::Align::Right);
        window_.Add(name);
        window_.Add(score);
    }

    for (int k = 0; k < kLines; ++k) {
        Line& line = Lines[static_cast<size_t>(k)];
        int y = k == 0 ? kTopLineY : kRowTop + kRowPitch * k;
        line.X1 = 840;
        line.X2 = 6000;
        line.Y1 = y;
        line.Y2 = y;
        line.BorderColor = Colors::kWhite;
        line.BorderWidth = 3;
        window_.Add(line);
    }

    window_.Add(HelpButton);
    window_.Add(PlayButton);
    window_.Add(ExitButton);
    window_.Add(MusicButton);
    window_.Add(QuieterButton);
    window_.Add(LouderButton);
}

void TitleMenu::Show() {
    window_.Show();
}

void TitleMenu::Refill() {
    HighScoreTable& table = table_;
    // The file is read into the shared table before the rows are filled, so the rows show what the
    // file holds now.
    LoadHighScores(table, HighScoreFilePath());
    for (int row = 0; row < kRows; ++row) {
        auto i = static_cast<size_t>(row);
        NameLabels[i].SetText(PlaceText(table, row));
        ScoreLabels[i].SetText(ScoreText(table, row));
        Toolkit::Trace("menu row " + std::to_string(row + 1) + ": " + NameLabels[i].Text() + " | " +
                       ScoreLabels[i].Text());
    }
}

void TitleMenu::Play() {
    // This only records the press; the request is read and cleared later by TakePlayRequest.
    playRequested_ = true;
}

// Reads and clears the flag in one step, so one press yields at most one true.
bool TitleMenu::TakePlayRequest() {
    const bool requested = playRequested_;
    playRequested_ = false;
    return requested;
}

void TitleMenu::ShowHelp() {
    ControlWindow& helpWindow = help_.Window();
    // Help is placed only when it was closed before this call, so a help window that is already
    // open keeps its place when Help is pressed again.
    const bool opening = !helpWindow.IsLoaded();
    help_.Show();
    // Both windows must be loaded to have handles to place; if help did not load, nothing is
    // moved.
    if (opening && helpWindow.IsLoaded() && window_.IsLoaded()) {
        // Where the screen is wide enough for both, help opens beside the menu, the pair
        // centred together; elsewhere it stays in the middle of the screen. (Placed once
        // shown: a window that is not shown yet may be put back where it was made.)
        WindowPlacement::PlaceSideBySide(window_.Handle(), helpWindow.Handle());
    }
}

void TitleMenu::SetMusic(bool on, int32_t volume) {
    musicOn_ = on;
    // The volume is kept between 0 and kFullVolume: at 100, "+" asks for 110, which is stored as
    // 100; at 0, "-" asks for -10, which is stored as 0.
    musicVolume_ = std::clamp(volume, 0, kFullVolume);
    // MUSIC OFF hides the volume but keeps it, so turning the music on again brings back the same
    // level.
    MusicButton.Caption = musicOn_ ? "MUSIC " + std::to_string(musicVolume_) + "%" : "MUSIC OFF";
    window_.Refresh();
}

void TitleMenu::SwitchMusic() {
    // Flips between on and off and keeps the volume.
    MusicChosen(!musicOn_, musicVolume_);
}

void TitleMenu::ChangeVolume(int32_t step) {
    // Any change of volume also turns the music on.
    MusicChosen(true, musicVolume_ + step);
}

// The listener gets the clamped values from SetMusic, not the requested ones, so it and the
// caption show the same choice.
void TitleMenu::MusicChosen(bool on, int32_t volume) {
    SetMusic(on, volume);
    // With no listener set, the choice is only shown on the button.
    if (MusicChanged) {
        MusicChanged(musicOn_, musicVolume_);
    }
}

void TitleMenu::Exit() {
    // Closes the menu by unloading its window; unlike PLAY, no request flag is set.
    window_.Unload();
}
