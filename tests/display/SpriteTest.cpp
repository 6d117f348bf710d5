#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BmpWriter.h"
#include "display/Sprite.h"
#include "display/Surface.h"
#include "display/Display.h"

namespace {

constexpr int32_t kFrame = 40;
constexpr int32_t kColumns = 9;
constexpr int32_t kFrames = 18;

// Frame f of the test sheet is filled with the colour f + 1, so any pixel tells which
// frame was drawn; the frame's top-left pixel is black (transparent).
uint32_t FrameColour(int32_t f) {
    return 0x00100000u + static_cast<uint32_t>(f + 1);
}

std::vector<uint32_t> SheetPixels(int32_t width, int32_t height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int32_t f = (y / kFrame) * kColumns + x / kFrame;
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
        ASSERT_TRUE(dest_.Create(display_->Device(), 800, 600, false));
    }

    void Load(Sprite& sprite) {
        sprite.Create(display_);
        ASSERT_TRUE(sprite.Load(sheetPath_, kFrame, kFrame, kColumns, kFrames));
    }

    ScratchFolder folder_;
    std::string sheetPath_;
    std::shared_ptr<Display> display_ = std::make_shared<Display>();
    Surface dest_;
};

TEST_F(SpriteTest, NewSpriteIsActiveTransparentAndZero) {
    Sprite s;
    EXPECT_TRUE(s.Active());
    EXPECT_TRUE(s.Transparent());
    const int32_t numbers[] = {
        s.x(),        s.Y(),         s.GlobalX(),    s.GlobalY(),      s.SpeedX(),
        s.SpeedY(),   s.Width(),     s.Height(),     s.CurrentFrame(), s.State(),
        s.MoveRate(), s.MoveCount(), s.AnimRate(),   s.AnimCount(),    s.AnimDir(),
        s.DirX(),     s.DirY(),      s.FrameCount(), s.SheetColumns()};
    for (int32_t n : numbers) {
        EXPECT_EQ(n, 0);
    }
    s.CurrentFrame(0);
    s.CurrentFrame(1);
    EXPECT_EQ(s.CurrentFrame(), 0) << "before any load every frame write is dropped";
}

TEST_F(SpriteTest, CurrentFrameWriteIsTakenOnlyInsideTheSheet) {
    Sprite s;
    Load(s);
    const struct {
        int32_t written;
        int32_t expected;
    } cases[] = {{17, 17}, {18, 17}, {-1, 17}, {0, 0}, {INT32_MIN, 0}, {9, 9}, {100, 9}};
    for (const auto& c : cases) {
        s.CurrentFrame(c.written);
        EXPECT_EQ(s.CurrentFrame(), c.expected) << "after writing " << c.written;
    }
}

TEST_F(SpriteTest, NextAndPrevFrameWrapRound) {
    Sprite s;
    Load(s);
    s.CurrentFrame(17);
    s.NextFrame();
    EXPECT_EQ(s.CurrentFrame(), 0);
    s.PrevFrame();
    EXPECT_EQ(s.CurrentFrame(), 17);
    s.PrevFrame();
    EXPECT_EQ(s.CurrentFrame(), 16);
    for (int i = 0; i < kFrames; ++i) {
        s.NextFrame();
    }
    EXPECT_EQ(s.CurrentFrame(), 16) << "a full turn comes back to the same frame";
}

TEST_F(SpriteTest, AnimRateWaitsBetweenSteps) {
    Sprite s;
    Load(s);
    s.AnimRate(2);
    s.NextFrame();
    EXPECT_EQ(s.AnimCount(), 1);
    s.NextFrame();
    EXPECT_EQ(s.AnimCount(), 2);
    EXPECT_EQ(s.CurrentFrame(), 0);
    s.NextFrame();
    EXPECT_EQ(s.AnimCount(), 0);
    EXPECT_EQ(s.CurrentFrame(), 1);
    for (int i = 0; i < 3; ++i) {
        s.PrevFrame();
    }
    EXPECT_EQ(s.CurrentFrame(), 0);
    for (int i = 0; i < 3; ++i) {
        s.PrevFrame();
    }
    EXPECT_EQ(s.CurrentFrame(), 17);
}

// Draw takes frame f from column f mod 9, row f div 9, and puts it at (x, Y).
TEST_F(SpriteTest, DrawTakesTheFrameRectangleAndKeysBlack) {
    Sprite s;
    Load(s);
    const struct {
        int32_t frame;
        Rect source;
    } cases[] = {{0, {0, 0, 40, 40}},
                 {8, {320, 0, 360, 40}},
                 {10, {40, 40, 80, 80}},
                 {17, {320, 40, 360, 80}}};
    for (const auto& c : cases) {
        dest_.Fill(0x000000AA);
        s.CurrentFrame(c.frame);
        s.x(100);
        s.Y(200);
        s.Draw(dest_);
        const uint32_t expected = FrameColour(c.frame);
        EXPECT_EQ(dest_.PixelAt(101, 200), expected) << "frame " << c.frame;
        EXPECT_EQ(dest_.PixelAt(139, 239), expected) << "frame " << c.frame;
        EXPECT_EQ(dest_.PixelAt(100, 200), 0x000000AAu) << "black corner stays transparent";
        EXPECT_EQ(dest_.PixelAt(140, 239), 0x000000AAu);
        EXPECT_EQ(dest_.PixelAt(139, 240), 0x000000AAu);
        EXPECT_EQ(dest_.PixelAt(99, 220), 0x000000AAu);
        EXPECT_EQ(c.source.Left % kFrame + c.source.Top % kFrame, 0);
        EXPECT_EQ(c.frame, (c.source.Top / kFrame) * kColumns + c.source.Left / kFrame);
    }
}

TEST_F(SpriteTest, DrawOffTheSurfaceIsRefusedWhole) {
    Sprite s;
    Load(s);
    dest_.Fill(0x000000AA);
    s.x(780);
    s.Y(10);
    s.Draw(dest_);
    EXPECT_EQ(dest_.PixelAt(790, 20), 0x000000AAu);
    s.x(INT32_MAX - 10);
    s.Draw(dest_);
    s.x(-50);
    s.Y(INT32_MIN);
    s.Draw(dest_);
    EXPECT_EQ(dest_.PixelAt(0, 0), 0x000000AAu);
}

TEST_F(SpriteTest, LoadFromFileResetsPositionKeepsFrameAndSpeeds) {
    Sprite s;
    Load(s);
    s.x(300);
    s.Y(120);
    s.SpeedX(4);
    s.SpeedY(-3);
    s.AnimRate(1);
    s.AnimCount(1);
    s.CurrentFrame(12);
    ASSERT_TRUE(s.Load(sheetPath_, kFrame, kFrame, kColumns, kFrames));
    EXPECT_EQ(s.x(), 0);
    EXPECT_EQ(s.Y(), 0);
    EXPECT_EQ(s.CurrentFrame(), 12);
    EXPECT_EQ(s.SpeedX(), 4);
    EXPECT_EQ(s.SpeedY(), -3);
    EXPECT_EQ(s.AnimRate(), 1);
    EXPECT_EQ(s.AnimCount(), 1);
    EXPECT_EQ(s.Width(), 40);
    EXPECT_EQ(s.Height(), 40);
    EXPECT_EQ(s.FrameCount(), 18);
    EXPECT_EQ(s.SheetColumns(), 9);
}

TEST_F(SpriteTest, LoadsWithoutADisplayChangeNothing) {
    Sprite s;
    s.x(5);
    EXPECT_FALSE(s.Load(sheetPath_, kFrame, kFrame, kColumns, kFrames));
    auto sheet = std::make_shared<Surface>();
    ASSERT_TRUE(sheet->Create(display_->Device(), 360, 80, false));
    EXPECT_FALSE(s.LoadSheet(sheet, kFrame, kFrame, kColumns, kFrames));
    EXPECT_EQ(s.x(), 5);
    EXPECT_FALSE(s.Sheet());
}

TEST_F(SpriteTest, FailedLoadKeepsGeometryAndDrawsNothing) {
    Sprite s;
    Load(s);
    s.x(50);
    const std::string small = folder_.File("small.bmp");
    WriteFile(small, BmpBytes(360, 40, SheetPixels(360, 40)));
    const std::string narrow = folder_.File("narrow.bmp");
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
        EXPECT_FALSE(s.Load(c.path, kFrame, kFrame, c.columns, kFrames)) << c.name;
        EXPECT_EQ(s.x(), 50) << c.name;
        EXPECT_EQ(s.Width(), 40) << c.name;
        EXPECT_EQ(s.SheetColumns(), 9) << c.name;
        ASSERT_TRUE(s.Sheet()) << c.name;
        EXPECT_FALSE(s.Sheet()->Sdl()) << c.name << ": the sheet is left empty";
        dest_.Fill(0x000000AA);
        s.Draw(dest_);
        EXPECT_EQ(dest_.PixelAt(60, 10), 0x000000AAu) << c.name;
    }
}

TEST_F(SpriteTest, LoadFromSurfaceSharesTheSheet) {
    Sprite s;
    s.Create(display_);
    auto sheet = std::make_shared<Surface>();
    ASSERT_TRUE(sheet->Load(*display_, sheetPath_));
    ASSERT_TRUE(s.LoadSheet(sheet, kFrame, kFrame, kColumns, kFrames));
    EXPECT_EQ(s.Sheet(), sheet);
    s.CurrentFrame(3);
    s.x(10);
    s.Y(10);
    s.Draw(dest_);
    EXPECT_EQ(dest_.PixelAt(20, 20), FrameColour(3));

    EXPECT_FALSE(
        s.LoadSheet(std::make_shared<Surface>(), kFrame, kFrame, kColumns, kFrames));
    EXPECT_FALSE(s.Sheet()) << "an empty surface leaves the sprite without a sheet";
    EXPECT_FALSE(s.LoadSheet(nullptr, kFrame, kFrame, kColumns, kFrames));
}

}  // namespace
