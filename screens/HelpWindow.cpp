/*
 * Builds the help window from a fixed table of labels. The constructor sizes the blue window,
 * copies each table entry's text and box into the label at the same index, gives every label the
 * same colours and Arial font, and adds it to the window. Only then does it restyle the rules and
 * the heading. Show only shows the window built here.
 */
#include "screens/HelpWindow.h"

namespace {

// One label's text and its box in layout units, as the constructor copies them into Labels.
struct HelpLabel {
    const char* Text;
    int Left, Top, Width, Height;  // layout units
};

// In reading order: the rules, the heading, then the keys in a column at 1440 with their
// actions at 3960, a pair every 480 layout units, and the pause line.
constexpr HelpLabel kHelpLabels[HelpWindow::kLabels] = {
    {"Score by forming 3, 4, 5, 6, or 7 letter words.  Words may go across or down.  Valid "
     "words follow standard Scrabble rules - no proper nouns or abbreviations.",
     1080, 600, 5655, 1815},
    {"CONTROLS", 480, 2880, 6615, 375},
    {"RIGHT ARROW:", 1440, 3480, 2055, 375},
    {"MOVE BALL RIGHT", 3960, 3480, 2535, 375},
    {"LEFT ARROW:", 1440, 3960, 1815, 375},
    {"MOVE BALL LEFT", 3960, 3960, 2295, 375},
    {"DOWN ARROW:", 1440, 4440, 2055, 375},
    {"DROP THE BALL", 3960, 4440, 2175, 375},
    {"ESCAPE:", 1440, 4920, 2055, 375},
    {"QUIT", 3960, 4920, 2175, 375},
    {"HIT ANY OTHER KEY TO PAUSE/RESUME THE GAME", 720, 5520, 6135, 375},
};

}  // namespace

HelpWindow::HelpWindow() : window_(kCaption) {
    window_.InsideWidth = 7695;
    window_.InsideHeight = 6180;
    window_.BackColor = Colors::kBlue;
    window_.Icon = IconArt::Help;
    // Entries and labels pair by index, so the table must keep the order that kRules and kHeading
    // assume.
    for (size_t i = 0; i < kLabels; ++i) {
        const HelpLabel& entry = kHelpLabels[i];
        Label& label = Labels[i];
        label.SetText(entry.Text);
        label.Left = entry.Left;
        label.Top = entry.Top;
        label.Width = entry.Width;
        label.Height = entry.Height;
        label.BackColor = Colors::kBlue;
        label.ForeColor = Colors::kWhite;
        label.Font = {"Arial", 12, true};
        window_.Add(label);
    }
    // These changes come after the loop because the loop gives every label the same style, which
    // would undo them.
    Label& rules = Labels[kRules];
    rules.Alignment = Label::Align::Center;
    rules.WordWrap = true;
    Label& heading = Labels[kHeading];
    heading.Alignment = Label::Align::Center;
    heading.ForeColor = Colors::kYellow;
    // Only the heading's size changes; the rest of its font stays as the loop set it.
    heading.Font.Size = 14.25;
}

void HelpWindow::Show() {
    window_.Show();
}
