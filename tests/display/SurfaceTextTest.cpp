/*
 * Draws text on a 400 x 60 surface filled with a panel colour, then counts the pixels that no
 * longer hold that colour. The counts show where ink lands: below and right of the given position,
 * within a 20-row band, and for "SCORE:" before x = 60. Text hanging off the edges is clipped
 * without failing, and empty text draws nothing.
 */
#include <gtest/gtest.h>

#include "display/DisplayDevice.h"
#include "display/Surface.h"
#include "display/TextRenderer.h"

namespace {

constexpr uint32_t kPanel = 0x00F4E6A0;

// Counts the pixels of a rectangle that are no longer the panel colour.
int CountInked(const Surface& s, const Rect& r) {
    int inked = 0;
    // Right and Bottom are exclusive, as in Rect's bounds.
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        for (int32_t x = r.Left; x < r.Right; ++x) {
            inked += s.PixelAt(x, y) != kPanel ? 1 : 0;
        }
    }
    return inked;
}

class SurfaceText : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(surface_.Create(&device_, 400, 60));
        surface_.Fill(kPanel);
    }
    DisplayDevice device_;
    Surface surface_;
};

TEST_F(SurfaceText, DrawsInkBelowAndRightOfThePosition) {
    surface_.DrawText(60, 20, "WORDS:");
    // Ink must fall in the 20-row band starting at the position, and nothing may appear to the
    // left or above.
    EXPECT_GT(CountInked(surface_, Rect{60, 20, 400, 40}), 30);
    EXPECT_EQ(CountInked(surface_, Rect{0, 0, 60, 60}), 0);
    EXPECT_EQ(CountInked(surface_, Rect{0, 0, 400, 20}), 0);
    bool fullInk = false;
    for (int32_t y = 20; y < 40; ++y) {
        for (int32_t x = 60; x < 140; ++x) {
            // At least one pixel must match the text colour exactly.
            fullInk = fullInk || surface_.PixelAt(x, y) == TextRenderer::kColour;
        }
    }
    EXPECT_TRUE(fullInk) << "the stems of the letters are drawn in the text colour";
}

// The panel's two lines are 20 pixels apart, and "SCORE:" ends before the number at 60.
TEST_F(SurfaceText, PanelLabelFitsItsPlace) {
    surface_.DrawText(0, 0, "SCORE:");
    EXPECT_GT(CountInked(surface_, Rect{20, 0, 60, 20}), 0) << "the label is readable, not tiny";
    EXPECT_EQ(CountInked(surface_, Rect{60, 0, 400, 60}), 0) << "it ends before the number";
    EXPECT_EQ(CountInked(surface_, Rect{0, 20, 60, 60}), 0) << "it stays on its own line";
}

TEST_F(SurfaceText, TextIsClippedAtTheEdges) {
    // These draws run off the right and bottom, start above and left of the surface, and lie
    // wholly outside it.
    surface_.DrawText(380, 50, "1234567890  PAUSED");
    surface_.DrawText(-30, -8, "SCORE:");
    surface_.DrawText(5000, 5000, "far away");
    EXPECT_GT(CountInked(surface_, Rect{380, 50, 400, 60}), 0);
    // The tail of the "SCORE:" drawn at (-30, -8) shows in the top-left corner.
    EXPECT_GT(CountInked(surface_, Rect{0, 0, 30, 10}), 0);
}

TEST_F(SurfaceText, EmptyTextDrawsNothing) {
    surface_.DrawText(10, 10, "");
    EXPECT_EQ(CountInked(surface_, surface_.Bounds()), 0);
}

}  // namespace
