#include "screens/TitleMenu.h"

#include <cstddef>
#include <exception>
#include <iostream>

#include "toolkit/MouseCursor.h"
#include "screens/HelpWindow.h"
#include "records/HighScoreTable.h"
#include "toolkit/MouseCursor.h"
#include "toolkit/TextPrompt.h"
#include "toolkit/Toolkit.h"

namespace {

const FontChoice kButtonFont{"Comic Sans MS", 12, true};
const FontChoice kHeadingFont{"Comic Sans MS", 18, true};
const FontChoice kRowFont{"Comic Sans MS", 14.25, true};

constexpr int kRowTop = 1800;
constexpr int kRowPitch = 480;

void PlaceButton(Button& button, const char* caption, int left, int top, int width,
                 int tabIndex) {
    button.Caption = caption;
    button.Font = kButtonFont;
    button.Left = left;
    button.Top = top;
    button.Width = width;
    button.Height = 615;
    button.TabIndex = tabIndex;
}

void StyleRowLabel(Label& label, Label::Align alignment) {
    label.Font = kRowFont;
    label.ForeColor = Colors::kWhite;
    label.BackColor = Colors::kBlue;
    label.Alignment = alignment;
    label.AutoSize = true;
}

}  // namespace

TitleMenu::TitleMenu(HelpWindow& help, std::function<void()> playGame)
    : AskName(InputBox), help_(help), playGame_(std::move(playGame)), form_(kCaption) {
    LayOut();
    form_.OnLoad = [this] { Form_Load(); };
    Command3.Click = [this] { Command3_Click(); };
    cmdPlay.Click = [this] { cmdPlay_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void TitleMenu::LayOut() {
    form_.ScaleWidth = 6780;
    form_.ScaleHeight = 7620;
    form_.BackColor = Colors::kBlue;
    form_.Icon = IconArt::Menu;

    // Kept on purpose: Help comes first in the tab order, so it holds the focus when the
    // menu opens and Enter at once opens help, not a game (docs/QUIRKS.md, Menu).
    PlaceButton(Command3, "Help", 720, 240, 2415, 0);
    PlaceButton(cmdPlay, "PLAY", 3720, 240, 2415, 1);
    PlaceButton(Command2, "EXIT", 4560, 6720, 1935, 2);

    Label1.SetText("HIGH SCORES");
    Label1.Left = 2055;
    Label1.Top = 1080;
    Label1.Width = 2625;
    Label1.Height = 525;
    Label1.Font = kHeadingFont;
    Label1.ForeColor = Colors::kWhite;
    Label1.BackColor = Colors::kBlue;
    Label1.Alignment = Label::Align::Center;
    Label1.AutoSize = true;
    form_.Add(Label1);

    for (int row = 0; row < kRows; ++row) {
        auto i = static_cast<size_t>(row);
        Label& place = LABELSCORE[i];
        place.SetText(std::to_string(row + 1) + ")");
        place.Left = 600;
        place.Top = kRowTop + kRowPitch * row;
        place.Width = 285;
        place.Height = 405;
        StyleRowLabel(place, Label::Align::Left);
        Label& amount = LABELAMOUNT[i];
        amount.SetText("SCORE1");
        amount.Left = 4875;
        amount.Top = kRowTop + kRowPitch * row;
        amount.Width = 1140;
        amount.Height = 405;
        StyleRowLabel(amount, Label::Align::Right);
        form_.Add(place);
        form_.Add(amount);
    }

    // A white rule above the first row (Line1(9)) and below every row.
    for (int k = 0; k < kLines; ++k) {
        Line& line = Line1[static_cast<size_t>(k)];
        int y = k == 9 ? 1680 : 2280 + kRowPitch * k;
        line.X1 = 840;
        line.X2 = 6000;
        line.Y1 = y;
        line.Y2 = y;
        line.BorderColor = Colors::kWhite;
        line.BorderWidth = 3;
        form_.Add(line);
    }

    form_.Add(Command3);
    form_.Add(cmdPlay);
    form_.Add(Command2);
}

void TitleMenu::Show() {
    form_.Show(false);
}

void TitleMenu::Form_Load() {
    HighScoreTable& table = Module1();
    LoadHighScores(table, HighScoreFilePath());
    for (int row = 0; row < kRows; ++row) {
        auto i = static_cast<size_t>(row);
        LABELSCORE[i].SetText(PlaceText(table, row));
        LABELAMOUNT[i].SetText(ScoreText(table, row));
        Toolkit::Trace("menu row " + std::to_string(row + 1) + ": " + LABELSCORE[i].Text() + " | " +
                       LABELAMOUNT[i].Text());
    }
}

void TitleMenu::cmdPlay_Click() {
    Module1().PlayerName =
        AskName ? AskName("PLEASE ENTER YOUR NAME", "Wordtumbler", form_.Window()) : std::string();
    Toolkit::Trace("player name: " + Module1().PlayerName);
    form_.Unload();
    ApplyMousePointer(MousePointer::Hourglass);
    try {
        if (playGame_) {
            playGame_();
        }
    } catch (const std::exception& error) {
        // Nothing after the name prompt may stop the program; but a game that failed
        // this way never ran its unload step, so the menu comes back here instead.
        std::cerr << "Wordtumbler: the game stopped: " << error.what() << '\n';
        ApplyMousePointer(MousePointer::Default);
        Show();
    }
}

void TitleMenu::Command3_Click() {
    help_.Show();
}

void TitleMenu::Command2_Click() {
    form_.Unload();
}

void TitleMenu::CommitGameScore(int32_t score) {
    bool changed = CommitScore(Module1(), score, HighScoreFilePath());
    Toolkit::Trace("commit score " + std::to_string(score) + (changed ? " (table changed)" : ""));
}
