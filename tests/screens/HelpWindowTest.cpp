#include <gtest/gtest.h>

#include <string>

#include "tests/support/SdlTestSession.h"
#include "screens/HelpWindow.h"
#include "toolkit/FontCache.h"
#include "toolkit/LayoutUnits.h"

namespace {

TEST(HelpWindow, LabelsCarryTheirTextsAndPlaces) {
    HelpWindow help;
    struct Expected {
        int index;
        const char* text;
        int left, top, width, height;
    };
    const Expected table[] = {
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
    for (const Expected& e : table) {
        const Label& label = help.Label1[static_cast<size_t>(e.index)];
        SCOPED_TRACE(e.text);
        EXPECT_EQ(label.Text(), e.text);
        EXPECT_EQ((PixelRect{label.Left, label.Top, label.Width, label.Height}),
                  (PixelRect{e.left, e.top, e.width, e.height}));
        EXPECT_EQ(label.ForeColor, e.index == 9 ? Colors::kYellow : Colors::kWhite);
        EXPECT_EQ(label.BackColor, Colors::kBlue);
        EXPECT_EQ(label.Font, (FontChoice{"Arial", e.index == 9 ? 14.25 : 12, true}));
    }
}

TEST(HelpWindow, RulesKeepTwoBlanksAfterEachFullStopAndWrapInsideTheirBox) {
    HelpWindow help;
    const Label& rules = help.Label1[10];
    EXPECT_EQ(rules.Text(),
              "Score by forming 3, 4, 5, 6, or 7 letter words.  Words may go across or down.  "
              "Valid words follow standard Scrabble rules - no proper nouns or abbreviations.");
    EXPECT_EQ(rules.Alignment, Label::Align::Center);
    std::vector<std::string> lines = rules.Lines();
    ASSERT_GT(lines.size(), 1u);
    int lineHeight = FontCache::Measure(rules.Font, "").Height;
    EXPECT_LE(static_cast<int>(lines.size()) * lineHeight, LayoutUnits::ToPixels(rules.Height));
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(FontCache::Measure(rules.Font, line).Width, LayoutUnits::ToPixels(rules.Width)) << line;
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        joined += line;
    }
    // No word is lost or cut by the wrapping.
    std::string compact;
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
    PixelRect screen = w.ScreenBounds();
    EXPECT_EQ(screen.W, 513);
    EXPECT_EQ(screen.H, 412);
    EXPECT_EQ(PixelAt(w.Window(), 2, 2), 0x0000FFu);
    EXPECT_TRUE(w.Icon.has_value());
}

}  // namespace
