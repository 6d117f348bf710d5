/*
 * Checks the program's own pictures, each loaded from the program folder into a surface. The
 * backdrop must be 800 x 600 with no pixel of value 0, and light behind the score panel's text.
 * Each of the 26 letter sheets holds 18 frames of 40 x 40 pixels, in two rows of nine. In each
 * frame black may lie only outside the ball's disc, and the letter must show several views. The
 * blank sheet must be 0 throughout. The fixture keeps every loaded surface alive for the whole
 * test, so the references it hands out stay valid.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/Surface.h"
#include "display/TextRenderer.h"

namespace {

std::string ProgramFile(const std::string& name) {
    return (std::filesystem::path(WT_PROGRAM_DIR) / name).string();
}

// Weighs red, green and blue 3, 6 and 1 out of 10: 0xFFFFFF gives 2550 / 10 = 255, and pure red
// 0xFF0000 gives 765 / 10 = 76.
int32_t Brightness(uint32_t pixel) {
    return static_cast<int32_t>(((pixel >> 16) & 0xFF) * 3 + ((pixel >> 8) & 0xFF) * 6 +
                                (pixel & 0xFF)) /
           10;
}

class Pictures : public ::testing::Test {
  protected:
    // The picture from the program folder; the test fails when it cannot be loaded.
    Surface& Load(const std::string& name) {
        // Each surface is held through a unique_ptr, so its address stays fixed when the vector
        // grows, and references returned earlier remain usable.
        surfaces_.emplace_back(std::make_unique<Surface>());
        // EXPECT rather than ASSERT: a failed load is recorded, and the surface is still returned
        // to the caller.
        EXPECT_TRUE(surfaces_.back()->Load(ProgramFile(name))) << name;
        return *surfaces_.back();
    }

    std::vector<std::unique_ptr<Surface>> surfaces_;
};

TEST_F(Pictures, BackdropCoversTheScreenWithoutBlack) {
    Surface& backdrop = Load("blueyellow640.bmp");
    ASSERT_EQ(backdrop.Width(), 800);
    ASSERT_EQ(backdrop.Height(), 600);
    int black = 0;
    for (int32_t y = 0; y < 600; ++y) {
        for (int32_t x = 0; x < 800; ++x) {
            black += backdrop.PixelAt(x, y) == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(black, 0) << "black in the backdrop would show through restored balls";
}

// Dark panel text must stand out on every pixel of the score panel.
TEST_F(Pictures, ScorePanelIsLightBehindTheText) {
    Surface& backdrop = Load("blueyellow640.bmp");
    const int32_t ink = Brightness(TextRenderer::kColour);
    for (int32_t y = 0; y < 60; ++y) {
        for (int32_t x = 0; x < 400; ++x) {
            // The first pixel whose brightness is within 120 levels of the ink stops the test.
            ASSERT_GT(Brightness(backdrop.PixelAt(x, y)) - ink, 120) << x << "," << y;
        }
    }
}

constexpr int32_t kFrame = 40;

// Black may only lie outside the ball: the ball's disc (radius 19 round the frame's
// centre) is never black, the frame's corners always are.
void ExpectBallShape(const Surface& sheet, const std::string& name) {
    for (int32_t f = 0; f < 18; ++f) {
        // Frame f lies at column f % 9 and row f / 9; for example, f = 10 starts at left 40, top
        // 40.
        const int32_t left = (f % 9) * kFrame;
        const int32_t top = (f / 9) * kFrame;
        int blackInside = 0;
        int colourOutside = 0;
        for (int32_t y = 0; y < kFrame; ++y) {
            for (int32_t x = 0; x < kFrame; ++x) {
                // Measured from the pixel's centre to the frame's centre (20, 20). The ring
                // between radius 18 and 20.5 is not checked either way.
                const double dx = x + 0.5 - 20.0;
                const double dy = y + 0.5 - 20.0;
                const double d2 = dx * dx + dy * dy;
                const uint32_t pixel = sheet.PixelAt(left + x, top + y);
                blackInside += (d2 < 18.0 * 18.0 && pixel == 0) ? 1 : 0;
                colourOutside += (d2 > 20.5 * 20.5 && pixel != 0) ? 1 : 0;
            }
        }
        EXPECT_EQ(blackInside, 0) << name << " frame " << f;
        EXPECT_EQ(colourOutside, 0) << name << " frame " << f;
    }
}

std::vector<uint32_t> FramePixels(const Surface& sheet, int32_t f) {
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < kFrame; ++y) {
        for (int32_t x = 0; x < kFrame; ++x) {
            out.push_back(sheet.PixelAt((f % 9) * kFrame + x, (f / 9) * kFrame + y));
        }
    }
    return out;
}

TEST_F(Pictures, LetterSheetsAreShadedBallsThatTurn) {
    std::set<std::vector<uint32_t>> faces;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string name = std::string(1, letter) + " animated.bmp";
        Surface& sheet = Load(name);
        ASSERT_EQ(sheet.Width(), 360) << name;
        ASSERT_EQ(sheet.Height(), 80) << name;
        ExpectBallShape(sheet, name);
        // Only frame 0, the ball at rest, is collected here; the set drops duplicates, so a size
        // of 26 means all faces differ.
        faces.insert(FramePixels(sheet, 0));
        std::set<std::vector<uint32_t>> frames;
        for (int32_t f = 0; f < 18; ++f) {
            // Identical frames collapse in the set, so its size counts distinct views.
            frames.insert(FramePixels(sheet, f));
        }
        // The letter is printed front and back, so half a turn already shows every view.
        EXPECT_GE(frames.size(), 9u) << name << ": the letter must travel round the ball";
    }
    EXPECT_EQ(faces.size(), 26u) << "every letter's ball at rest looks different";
}

TEST_F(Pictures, BlankBallIsAllBlack) {
    Surface& blank = Load("black.bmp");
    ASSERT_EQ(blank.Width(), 360);
    ASSERT_EQ(blank.Height(), 80);
    for (int32_t y = 0; y < 80; ++y) {
        for (int32_t x = 0; x < 360; ++x) {
            ASSERT_EQ(blank.PixelAt(x, y), 0u) << x << "," << y;
        }
    }
}

}  // namespace
