/*
 * Checks what a constructed HelpWindow holds and what Show() puts on screen. The first test checks
 * each label's text, box, colours and font. The second checks that the centred rules text wraps
 * into lines that fit its box without losing any character. The third checks that the shown window
 * has its caption, pixel size, blue background and an icon. The labels are filled by construction
 * alone; only the last test calls Show().
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/HelpWindow.h"
#include "tests/support/SdlTestSession.h"
#include "toolkit/FontCache.h"
#include "toolkit/LayoutUnits.h"

namespace {

// Each row gives a label's index in Labels, its text and its box in the label's own units. Only
// the heading is yellow at 14.25; the rest are white at 12, all Arial on blue with the third
// FontChoice field true.
TEST(HelpWindow, LabelsCarryTheirTextsAndPlaces) {
    HelpWindow help;
    struct Expected {
        size_t index;
        const char* text;
        int left, top, width, height;
    };
    const Expected table[] = {
        {HelpWindow::kHeading, "CONTROLS", 480, 2880, 6615, 375},
        {2, "RIGHT ARROW:", 1440, 3480, 2055, 375},
        {3, "MOVE BALL RIGHT", 3960, 3480, 2535, 375},
        {4, "LEFT ARROW:", 1440, 3960, 1815, 375},
        {5, "MOVE BALL LEFT", 3960, 3960, 2295, 375},
        {6, "DOWN ARROW:", 1440, 4440, 2055, 375},
        {7, "DROP THE BALL", 3960, 4440, 2175, 375},
        {8, "ESCAPE:", 1440, 4920, 2055, 375},
        {9, "QUIT", 3960, 4920, 2175, 375},
        {10, "HIT ANY OTHER KEY TO PAUSE/RESUME THE GAME", 720, 5520, 6135, 375},
    };
    for (const Expected& e : table) {
        const Label& label = help.Labels[e.index];
        bool heading = e.index == HelpWindow::kHeading;
        // Tags any failure in this pass of the loop with the label's text, so the failing row can
        // be told apart.
        SCOPED_TRACE(e.text);
        EXPECT_EQ(label.Text(), e.text);
        // PixelRect serves only as a four-int aggregate, so the whole box is compared in one
        // expectation.
        EXPECT_EQ((PixelRect{label.Left, label.Top, label.Width, label.Height}),
                  (PixelRect{e.left, e.top, e.width, e.height}));
        EXPECT_EQ(label.ForeColor, heading ? Colors::kYellow : Colors::kWhite);
        EXPECT_EQ(label.BackColor, Colors::kBlue);
        EXPECT_EQ(label.Font, (FontChoice{"Arial", heading ? 14.25 : 12, true}));
    }
}

TEST(HelpWindow, RulesKeepTwoBlanksAfterEachFullStopAndWrapInsideTheirBox) {
    HelpWindow help;
    const Label& rules = help.Labels[HelpWindow::kRules];
    // The two spaces after each full stop are part of the expected text.
    EXPECT_EQ(rules.Text(),
              "Score by forming 3, 4, 5, 6, or 7 letter words.  Words may go across or down.  "
              "Valid words follow standard Scrabble rules - no proper nouns or abbreviations.");
    EXPECT_EQ(rules.Alignment, Label::Align::Center);
    std::vector<std::string> lines = rules.Lines();
    ASSERT_GT(lines.size(), 1u);
    // The height of an empty string in the label's font counts as one line, so line count times
    // that height must fit the box height converted to pixels.
    int lineHeight = FontCache::Measure(rules.Font, "").Height;
    EXPECT_LE(static_cast<int>(lines.size()) * lineHeight, LayoutUnits::ToPixels(rules.Height));
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(FontCache::Measure(rules.Font, line).Width, LayoutUnits::ToPixels(rules.Width))
            << line;
        // A line never starts or ends with a space, so the blanks at each break are dropped by the
        // wrapping.
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        joined += line;
    }
    // No word is lost or cut by the wrapping.
    std::string compact;
    // Spaces are removed on both sides because wrapping drops blanks at the breaks, yet every
    // other character must survive in the same order.
    for (char c : rules.Text()) {
        if (c != ' ') {
            compact += c;
        }
    }
    std::string joinedCompact;
    for (char c : joined) {
        if (c != ' ') {
            joinedCompact += c;
        }
    }
    EXPECT_EQ(joinedCompact, compact);
}

TEST(HelpWindow, WindowHasItsCaptionSizeAndColour) {
    HelpWindow help;
    help.Show();
    ControlWindow& w = help.Window();
    ASSERT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.Caption, "HOW TO PLAY WORDTUMBLER");
    // 0x0000FF is pure blue, read at pixel (2, 2) inside the client area.
    EXPECT_EQ(WindowSize(w.Handle()), std::make_pair(513, 412));
    EXPECT_EQ(PixelAt(w.Handle(), 2, 2), 0x0000FFu);
    EXPECT_TRUE(w.Icon.has_value());
}

}  // namespace
