/*
 * Builds a 360 x 80 sprite sheet of 40-pixel frames, nine to a row and two rows deep, where every
 * frame is filled with a colour that names it and keeps a black top-left pixel. The fixture writes
 * the sheet as a bitmap into a scratch folder and makes an 800 x 600 destination surface on the
 * display's device. The tests load the sheet into a Sprite, draw frames onto the destination and
 * read pixels back. They check three things: which frame rectangle lands where, that black stays
 * transparent, and that bad draws or failed loads leave the destination untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BmpWriter.h"
#include "display/Display.h"
#include "display/Sprite.h"
#include "display/Surface.h"

namespace {

// Side of one square frame in pixels, used both to build the sheet and to load it.
constexpr int32_t kFrame = 40;
// Nine columns of 40 pixels make the 360-pixel sheet width.
constexpr int32_t kColumns = 9;
// Eighteen frames in nine columns fill exactly two rows, hence the 80-pixel sheet height.
constexpr int32_t kFrames = 18;

// Frame f of the test sheet is filled with the colour f + 1, so any pixel tells which
// frame was drawn; the frame's top-left pixel is black (transparent).
uint32_t FrameColour(int32_t f) {
    return 0x00100000u + static_cast<uint32_t>(f + 1);
}

std::vector<uint32_t> SheetPixels(int32_t width, int32_t height) {
    // The first factor is widened before the multiply so the product is computed in size_t.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // Frame index from the pixel's row and column of frames, e.g. x = 130, y = 45 gives
            // (45 / 40) * 9 + 130 / 40 = 9 + 3 = 12.
            const int32_t f = (y / kFrame) * kColumns + x / kFrame;
            // True only where both coordinates are multiples of 40, so each frame gets exactly one
            // black pixel.
            const bool corner = x % kFrame == 0 && y % kFrame == 0;
            pixels[static_cast<size_t>(y) * width + x] = corner ? 0 : FrameColour(f);
        }
    }
    return pixels;
}

class SpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sheetPath_ = folder_.File("a animated.bmp");
        WriteFile(sheetPath_, BmpBytes(360, 80, SheetPixels(360, 80)));
        // A fatal failure here stops the test before any drawing is attempted.
        ASSERT_TRUE(dest_.Create(display_.Device(), 800, 600));
    }

    void Load(Sprite& sprite) {
        ASSERT_TRUE(sprite.Load(sheetPath_, kFrame, kFrame, kColumns, kFrames));
    }

    ScratchFolder folder_;
    std::string sheetPath_;
    Display display_;
    Surface dest_;
};

// Draw takes frame f from column f mod 9, row f div 9, and puts it at (x, y).
TEST_F(SpriteTest, DrawTakesTheFrameRectangleAndKeysBlack) {
    Sprite s;
    Load(s);
    EXPECT_EQ(s.Width(), 40);
    EXPECT_EQ(s.Height(), 40);
    EXPECT_EQ(s.FrameCount(), 18);
    EXPECT_EQ(s.SheetColumns(), 9);
    // Frame 8 ends the first row, frame 10 sits in the second row's second column, and frame 17 is
    // the last frame.
    for (const int32_t frame : {0, 8, 10, 17}) {
        dest_.Fill(0x000000AA);
        s.Draw(dest_, 100, 200, frame);
        const uint32_t expected = FrameColour(frame);
        // (101, 200) is just right of the keyed corner, and (139, 239) is the last pixel of the 40
        // x 40 frame.
        EXPECT_EQ(dest_.PixelAt(101, 200), expected) << "frame " << frame;
        EXPECT_EQ(dest_.PixelAt(139, 239), expected) << "frame " << frame;
        EXPECT_EQ(dest_.PixelAt(100, 200), 0x000000AAu) << "black corner stays transparent";
        // These three probes sit one pixel past the frame's right, bottom and left edges.
        EXPECT_EQ(dest_.PixelAt(140, 239), 0x000000AAu);
        EXPECT_EQ(dest_.PixelAt(139, 240), 0x000000AAu);
        EXPECT_EQ(dest_.PixelAt(99, 220), 0x000000AAu);
    }
}

TEST_F(SpriteTest, DrawOffTheSurfaceOrBeyondTheSheetIsRefusedWhole) {
    Sprite s;
    Load(s);
    dest_.Fill(0x000000AA);
    // At x = 780 the frame would reach 820, past the 800-pixel width, so nothing of it may appear.
    s.Draw(dest_, 780, 10, 0);
    EXPECT_EQ(dest_.PixelAt(790, 20), 0x000000AAu);
    // Adding the frame size to these coordinates would overflow int32, and the draw must still do
    // nothing.
    s.Draw(dest_, INT32_MAX - 10, 10, 0);
    s.Draw(dest_, -50, INT32_MIN, 0);
    // Valid frames are 0 to 17, so 18 equals FrameCount.
    s.Draw(dest_, 10, 10, 18);  // one frame past the sheet
    EXPECT_EQ(dest_.PixelAt(0, 0), 0x000000AAu);
    EXPECT_EQ(dest_.PixelAt(20, 20), 0x000000AAu);
}

TEST_F(SpriteTest, AFailedLoadLeavesNoSheetAndDrawsNothing) {
    // 40 rows hold only nine frames, short of the eighteen asked for.
    const std::string small = folder_.File("small.bmp");
    WriteFile(small, BmpBytes(360, 40, SheetPixels(360, 40)));
    const std::string narrow = folder_.File("narrow.bmp");
    // At 359 pixels wide the ninth column is one pixel short.
    WriteFile(narrow, BmpBytes(359, 80, SheetPixels(359, 80)));
    const std::string notBitmap = folder_.File("text.bmp");
    WriteFile(notBitmap, {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
    const struct {
        const char* name;
        std::string path;
        int32_t columns;
    } cases[] = {{"missing", folder_.File("missing.bmp"), kColumns},
                 {"one row short", small, kColumns},
                 {"one pixel narrow", narrow, kColumns},
                 {"not a bitmap", notBitmap, kColumns},
                 {"no columns", sheetPath_, 0}};
    for (const auto& c : cases) {
        Sprite s;
        // A good sheet is loaded first, so each failed Load must drop a sheet that was already
        // there.
        Load(s);
        EXPECT_FALSE(s.Load(c.path, kFrame, kFrame, c.columns, kFrames)) << c.name;
        EXPECT_FALSE(s.Sheet()) << c.name;
        dest_.Fill(0x000000AA);
        // Frame 1 drawn at (50, 10) would cover the probe at (60, 20) if any sheet survived.
        s.Draw(dest_, 50, 10, 1);
        EXPECT_EQ(dest_.PixelAt(60, 20), 0x000000AAu) << c.name;
    }
}

}  // namespace
