#include <gtest/gtest.h>

#include "display/DisplayDevice.h"
#include "display/TextRenderer.h"
#include "display/Surface.h"

namespace {

constexpr uint32_t kPanel = 0x00F4E6A0;

// Counts the pixels of a rectangle that are no longer the panel colour.
int CountInked(const Surface& s, const Rect& r) {
    int inked = 0;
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
        ASSERT_TRUE(surface_.Create(&device_, 400, 60, false));
        surface_.Fill(kPanel);
    }
    DisplayDevice device_;
    Surface surface_;
};

TEST_F(SurfaceText, DrawsInkBelowAndRightOfThePosition) {
    surface_.DrawText(60, 20, "WORDS:");
    EXPECT_GT(CountInked(surface_, Rect{60, 20, 400, 40}), 30);
    EXPECT_EQ(CountInked(surface_, Rect{0, 0, 60, 60}), 0);
    EXPECT_EQ(CountInked(surface_, Rect{0, 0, 400, 20}), 0);
    bool fullInk = false;
    for (int32_t y = 20; y < 40; ++y) {
        for (int32_t x = 60; x < 140; ++x) {
            fullInk = fullInk || surface_.PixelAt(x, y) == TextRenderer::Colour();
        }
    }
    EXPECT_TRUE(fullInk) << "the stems of the letters are drawn in the text colour";
}

// The panel's two lines are 20 pixels apart, and "SCORE:" ends before the number at 60.
TEST_F(SurfaceText, PanelTextFitsItsPlaces) {
    int32_t w = 0;
    int32_t h = 0;
    TextRenderer::Measure("SCORE:", w, h);
    EXPECT_GT(w, 20);
    EXPECT_LT(w, 60);
    EXPECT_GT(h, 10);
    EXPECT_LE(h, 20);
}

TEST_F(SurfaceText, TextIsClippedAtTheEdges) {
    surface_.DrawText(380, 50, "1234567890  PAUSED");
    surface_.DrawText(-30, -8, "SCORE:");
    surface_.DrawText(5000, 5000, "far away");
    EXPECT_GT(CountInked(surface_, Rect{380, 50, 400, 60}), 0);
    EXPECT_GT(CountInked(surface_, Rect{0, 0, 30, 10}), 0);
}

TEST_F(SurfaceText, EmptyTextDrawsNothing) {
    surface_.DrawText(10, 10, "");
    EXPECT_EQ(CountInked(surface_, surface_.Bounds()), 0);
}

}  // namespace
