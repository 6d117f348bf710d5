/*
 * Writes bitmap files into a scratch folder with BmpBytes and loads them through Surface::Load.
 * The checks cover size, where pixels land, that black loads as the colour key 0, and that loaded
 * black is skipped by CopyKeyed. Broken, truncated or oversized-claiming files must make Load
 * return false and leave the surface with no SDL surface and zero width. SaveBmp24 is checked for
 * reporting failures and for writing a file that Load reads back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BmpWriter.h"
#include "display/Bitmap24.h"
#include "display/DisplayDevice.h"
#include "display/Surface.h"

namespace {

class SurfaceLoad : public ::testing::Test {
  protected:
    DisplayDevice device_;
    ScratchFolder folder_;
};

TEST_F(SurfaceLoad, BitmapGivesItsSizeAndPixels) {
    // The pixel vector is in rows from the top, so index 639 is top-right and 479 * 640 is
    // bottom-left.
    std::vector<uint32_t> pixels(640 * 480, 0x00F0E020);
    pixels[0] = 0;                   // top-left black
    pixels[639] = 0x000000FF;        // top-right blue
    pixels[479 * 640] = 0x00FF0000;  // bottom-left red
    const std::string path = folder_.File("picture.bmp");
    WriteFile(path, BmpBytes(640, 480, pixels));

    Surface surface;
    ASSERT_TRUE(surface.Load(path));
    EXPECT_EQ(surface.Width(), 640);
    EXPECT_EQ(surface.Height(), 480);
    EXPECT_EQ(surface.Bounds(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(surface.PixelAt(0, 0), 0u) << "black must load as the colour key 0";
    EXPECT_EQ(surface.PixelAt(639, 0), 0x000000FFu);
    EXPECT_EQ(surface.PixelAt(0, 479), 0x00FF0000u);
    EXPECT_EQ(surface.PixelAt(1, 1), 0x00F0E020u);
}

TEST_F(SurfaceLoad, LoadedBlackIsTransparentInKeyedCopies) {
    const std::string path = folder_.File("key.bmp");
    // A 2 x 1 bitmap: black on the left, green on the right.
    WriteFile(path, BmpBytes(2, 1, {0, 0x0000FF00}));
    Surface sheet;
    ASSERT_TRUE(sheet.Load(path));
    Surface dest;
    ASSERT_TRUE(dest.Create(&device_, 2, 1));
    dest.Fill(0x00FF0000);
    dest.CopyKeyed(Rect{0, 0, 2, 1}, sheet.Sdl(), sheet.Bounds());
    EXPECT_EQ(dest.PixelAt(0, 0), 0x00FF0000u);
    EXPECT_EQ(dest.PixelAt(1, 0), 0x0000FF00u);
}

// Takes the bytes by value, so the caller's vector is unchanged.
std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// Whatever is wrong with the file, the load answers false and the surface stays empty.
TEST_F(SurfaceLoad, BadFilesGiveFalse) {
    // 40 x 40 grey, whose 120-byte rows need no padding: a 54-byte header followed by 4800 bytes
    // of pixels.
    const auto good = BmpBytes(40, 40, std::vector<uint32_t>(1600, 0x00808080));
    std::vector<uint8_t> wrongMagic = good;
    // Only the first signature byte is changed, with the rest of the file left valid.
    wrongMagic[0] = 'X';
    // Headers that claim a huge picture in a few bytes: refused before anything is made
    // room for (16384 x 16384 would be a gigabyte; 1 x 117571583 half of one).
    auto claiming = [&good](int32_t width, int32_t height) {
        std::vector<uint8_t> bytes = good;
        for (int k = 0; k < 4; ++k) {
            // Width goes little-endian into bytes 18 to 21 and height into 22 to 25, e.g. 400
            // becomes 0x90, 0x01, 0, 0.
            bytes[18 + k] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (8 * k));
            bytes[22 + k] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * k));
        }
        return bytes;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", Truncated(good, 54)},
        {"half the pixels", Truncated(good, 54 + 40 * 20 * 3)},
        {"cut in the header", Truncated(good, 20)},
        {"not a bitmap", {'h', 'e', 'l', 'l', 'o', '\n'}},
        {"wrong magic", wrongMagic},
        {"claims 16384 x 16384", claiming(16384, 16384)},
        {"claims 1 x 117571583", claiming(1, 117571583)},
        {"claims more pixels than it holds", claiming(400, 400)},
        {"claims no width", claiming(0, 40)},
        {"claims 4000 x 4000", claiming(4000, 4000)},
    };
    for (const auto& c : cases) {
        // The same path is rewritten for each case, with a fresh Surface each time.
        const std::string path = folder_.File("bad.bmp");
        WriteFile(path, c.bytes);
        Surface surface;
        EXPECT_FALSE(surface.Load(path)) << c.name;
        EXPECT_FALSE(surface.Sdl()) << c.name;
        EXPECT_EQ(surface.Width(), 0) << c.name;
    }
    Surface missing;
    // A path that does not exist is a failure of the same kind as a bad file.
    EXPECT_FALSE(missing.Load(folder_.File("no such file.bmp")));
    EXPECT_FALSE(missing.Sdl());
}

// The writer behind the game's pictures says when it could not write.
TEST_F(SurfaceLoad, BitmapWriterReportsWhatItCannotWrite) {
    // SaveBmp24 takes the path, width, height and one pixel value per pixel, so 3 x 1 needs
    // exactly three values.
    EXPECT_TRUE(SaveBmp24(folder_.File("ok.bmp"), 3, 1, {1, 2, 3}));
    EXPECT_FALSE(SaveBmp24(folder_.File("ok.bmp"), 3, 1, {1, 2})) << "too few pixels";
    // A zero-sized picture and a folder that does not exist are both reported as failures.
    EXPECT_FALSE(SaveBmp24(folder_.File("ok.bmp"), 0, 0, {}));
    EXPECT_FALSE(SaveBmp24(folder_.File("no folder/x.bmp"), 1, 1, {7}));
    Surface surface;
    ASSERT_TRUE(surface.Load(folder_.File("ok.bmp")));
    // The third pixel written, 3, reads back unchanged at x = 2.
    EXPECT_EQ(surface.PixelAt(2, 0), 3u);
}

}  // namespace
