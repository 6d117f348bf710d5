#include "screens/HelpWindow.h"

#include <cstddef>

namespace {

struct HelpLabel {
    int Index;
    const char* Text;
    int Left, Top, Width, Height;  // twips
};

// In reading order: the rules, the heading, then the keys in a column at 1440 with their
// actions at 3960, a pair every 480 twips, and the pause line.
constexpr HelpLabel kHelpLabels[] = {
    {10,
     "Score by forming 3, 4, 5, 6, or 7 letter words.  Words may go across or down.  Valid "
     "words follow standard Scrabble rules - no proper nouns or abbreviations.",
     1080, 600, 5655, 1815},
    {9, "CONTROLS", 480, 2880, 6615, 375},
    {0, "RIGHT ARROW:", 1440, 3480, 2055, 375},
    {3, "MOVE BALL RIGHT", 3960, 3480, 2535, 375},
    {1, "LEFT ARROW:", 1440, 3960, 1815, 375},
    {4, "MOVE BALL LEFT", 3960, 3960, 2295, 375},
    {2, "DOWN ARROW:", 1440, 4440, 2055, 375},
    {5, "DROP THE BALL", 3960, 4440, 2175, 375},
    {6, "ESCAPE:", 1440, 4920, 2055, 375},
    {7, "QUIT", 3960, 4920, 2175, 375},
    {8, "HIT ANY OTHER KEY TO PAUSE/RESUME THE GAME", 720, 5520, 6135, 375},
};

}  // namespace

HelpWindow::HelpWindow() : form_(kCaption) {
    form_.ScaleWidth = 7695;
    form_.ScaleHeight = 6180;
    form_.BackColor = Colors::kBlue;
    form_.Icon = IconArt::Help;
    for (const HelpLabel& entry : kHelpLabels) {
        Label& label = Label1[static_cast<size_t>(entry.Index)];
        label.SetText(entry.Text);
        label.Left = entry.Left;
        label.Top = entry.Top;
        label.Width = entry.Width;
        label.Height = entry.Height;
        label.BackColor = Colors::kBlue;
        label.ForeColor = Colors::kWhite;
        label.Font = {"Arial", 12, true};
        form_.Add(label);
    }
    Label& rules = Label1[10];
    rules.Alignment = Label::Align::Center;
    rules.WordWrap = true;
    Label& heading = Label1[9];
    heading.Alignment = Label::Align::Center;
    heading.ForeColor = Colors::kYellow;
    heading.Font.Size = 14.25;
}

void HelpWindow::Show() {
    form_.Show(false);
}
