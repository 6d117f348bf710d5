// The bilinear scaler: a picture at its own size comes out as it is, mixes are weighed by
// distance, and scaling again only where the source changed gives the very pixels of a
// whole new scaling, at any size, larger or smaller.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "display/PictureScaler.h"

namespace {

struct Picture {
    int32_t width;
    int32_t height;
    std::vector<uint32_t> pixels;

    Picture(int32_t w, int32_t h) : width(w), height(h), pixels(static_cast<size_t>(w * h)) {}
    uint32_t* Data() { return pixels.data(); }
    int32_t Pitch() const { return width * 4; }
    uint32_t& At(int32_t x, int32_t y) { return pixels[static_cast<size_t>(y * width + x)]; }
};

void ScaleWhole(PictureScaler& scaler, Picture& source, Picture& target) {
    scaler.Scale(source.Data(), source.Pitch(), target.Data(), target.Pitch(),
                 Rect{0, 0, target.width, target.height}, 0);
}

TEST(PictureScaler, AtItsOwnSizeThePictureIsUnchanged) {
    Picture source(37, 23);
    std::mt19937 draw(3);
    for (uint32_t& pixel : source.pixels) {
        pixel = draw() & 0xFFFFFFu;
    }
    PictureScaler scaler;
    scaler.Configure(37, 23, 37, 23);
    Picture target(37, 23);
    ScaleWhole(scaler, source, target);
    EXPECT_EQ(target.pixels, source.pixels);
    EXPECT_EQ(scaler.TargetOf(Rect{5, 6, 7, 8}), (Rect{4, 5, 7, 8}))
        << "the pixel before mixes the changed ones in with weight 0: it may be included";
}

// Two pixels, black and white, shown four wide: the edges repeat, the middle pixels mix
// a quarter and three quarters, rounded to the nearest level, and every channel alike.
TEST(PictureScaler, MixesByDistanceAndRepeatsTheEdges) {
    Picture source(2, 1);
    source.At(0, 0) = 0x000000;
    source.At(1, 0) = 0xFFFFFF;
    PictureScaler scaler;
    scaler.Configure(2, 1, 4, 1);
    Picture target(4, 1);
    ScaleWhole(scaler, source, target);
    EXPECT_EQ(target.pixels, (std::vector<uint32_t>{0x000000, 0x404040, 0xBFBFBF, 0xFFFFFF}));

    scaler.Scale(source.Data(), source.Pitch(), target.Data(), target.Pitch(), Rect{0, 0, 1, 1},
                 0xFF000000u);
    EXPECT_EQ(target.At(0, 0), 0xFF000000u) << "the opaque bits are set on every pixel written";
    EXPECT_EQ(target.At(1, 0), 0x404040u) << "only the target rectangle is written";
}

// The game's 800 x 600 picture on the screens players have, and in a window made small.
TEST(PictureScaler, ScalingOnlyWhatChangedMatchesScalingTheWhole) {
    struct Size {
        int32_t width;
        int32_t height;
    };
    for (const Size size :
         {Size{1280, 960}, Size{1440, 1080}, Size{1437, 1078}, Size{500, 375}, Size{800, 600}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Picture source(800, 600);
        std::mt19937 draw(size.width);
        for (uint32_t& pixel : source.pixels) {
            pixel = draw() & 0xFFFFFFu;
        }
        PictureScaler scaler;
        scaler.Configure(800, 600, size.width, size.height);
        Picture kept(size.width, size.height);
        ScaleWhole(scaler, source, kept);

        // A ball's place at the edges and inside, and a single pixel.
        for (const Rect changed : {Rect{0, 0, 40, 40}, Rect{760, 560, 800, 600},
                                   Rect{433, 217, 473, 257}, Rect{399, 299, 400, 300}}) {
            for (int32_t y = changed.Top; y < changed.Bottom; ++y) {
                for (int32_t x = changed.Left; x < changed.Right; ++x) {
                    source.At(x, y) = draw() & 0xFFFFFFu;
                }
            }
            scaler.Scale(source.Data(), source.Pitch(), kept.Data(), kept.Pitch(),
                         scaler.TargetOf(changed), 0);
        }
        Picture fresh(size.width, size.height);
        ScaleWhole(scaler, source, fresh);
        EXPECT_EQ(kept.pixels, fresh.pixels);
    }
}

}  // namespace
