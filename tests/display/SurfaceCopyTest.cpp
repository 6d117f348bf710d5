/*
 * Tests Surface as made on a DisplayDevice: creation, filling, single-pixel access, and three copy
 * methods. Copy scales the source rectangle into the destination rectangle, CopyKeyed does the
 * same but skips source pixels whose colour is black, and CopyAt places the source unscaled at a
 * point. On an unclipped surface a copy that does not fit wholly is refused, while
 * SetClipped(true) trims it instead. The fixture's Make builds and fills surfaces, and Pixels
 * flattens them so whole pictures can be compared.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "display/DisplayDevice.h"
#include "display/Surface.h"

namespace {

// Colours are laid out as 0x00RRGGBB, with the top byte unused.
constexpr uint32_t kRed = 0x00FF0000;
constexpr uint32_t kGreen = 0x0000FF00;
constexpr uint32_t kBlue = 0x000000FF;

class SurfaceCopy : public ::testing::Test {
  protected:
    std::unique_ptr<Surface> Make(int32_t w, int32_t h, uint32_t fill) {
        auto surface = std::make_unique<Surface>();
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void.
        EXPECT_TRUE(surface->Create(&device_, w, h));
        surface->Fill(fill);
        return surface;
    }

    // Every pixel of the surface, for comparing whole pictures.
    static std::vector<uint32_t> Pixels(const Surface& s) {
        // Row by row from the top, so a pixel's index is y * Width + x.
        std::vector<uint32_t> out;
        for (int32_t y = 0; y < s.Height(); ++y) {
            for (int32_t x = 0; x < s.Width(); ++x) {
                out.push_back(s.PixelAt(x, y));
            }
        }
        return out;
    }

    DisplayDevice device_;
};

TEST_F(SurfaceCopy, CreateGivesSizeAndWholeRectangle) {
    Surface surface;
    EXPECT_EQ(surface.Width(), 0);
    EXPECT_FALSE(surface.Sdl());
    ASSERT_TRUE(surface.Create(&device_, 800, 600));
    EXPECT_EQ(surface.Width(), 800);
    EXPECT_EQ(surface.Height(), 600);
    // Rect holds Left, Top, Right, Bottom with Right and Bottom exclusive, so the whole surface is
    // {0, 0, Width, Height}.
    EXPECT_EQ(surface.Bounds(), (Rect{0, 0, 800, 600}));
    EXPECT_FALSE(surface.Clipped());
    EXPECT_EQ(surface.PixelAt(799, 599), 0u) << "a new surface starts black";
}

TEST_F(SurfaceCopy, CreateRefusesWhatCannotBeMade) {
    Surface surface;
    // A null device, a zero width and a negative height are each refused, and the surface keeps no
    // SDL surface and empty bounds.
    EXPECT_FALSE(surface.Create(nullptr, 10, 10));
    EXPECT_FALSE(surface.Create(&device_, 0, 10));
    EXPECT_FALSE(surface.Create(&device_, 10, -1));
    EXPECT_FALSE(surface.Sdl());
    EXPECT_EQ(surface.Bounds(), Rect{});
}

// A 2 x 1 source: one black pixel, one red. The keyed copy skips the black one.
TEST_F(SurfaceCopy, KeyedCopySkipsBlackOpaqueCopiesDoNot) {
    auto source = Make(2, 1, 0);
    source->SetPixel(1, 0, kRed);
    const Rect whole{0, 0, 2, 1};

    auto keyed = Make(4, 4, kBlue);
    // The 2 x 1 destination rectangle matches the source size, so no scaling is involved.
    keyed->CopyKeyed(Rect{1, 1, 3, 2}, source->Sdl(), whole);
    EXPECT_EQ(keyed->PixelAt(1, 1), kBlue);
    EXPECT_EQ(keyed->PixelAt(2, 1), kRed);

    auto plain = Make(4, 4, kBlue);
    plain->Copy(Rect{1, 1, 3, 2}, source->Sdl(), whole);
    // The unkeyed copy writes the black pixel over the blue.
    EXPECT_EQ(plain->PixelAt(1, 1), 0u);
    EXPECT_EQ(plain->PixelAt(2, 1), kRed);

    auto fast = Make(4, 4, kBlue);
    // CopyAt takes only the top-left point, and the size comes from the source rectangle.
    fast->CopyAt(1, 1, source->Sdl(), whole);
    EXPECT_EQ(fast->PixelAt(1, 1), 0u);
    EXPECT_EQ(fast->PixelAt(2, 1), kRed);
    EXPECT_EQ(fast->PixelAt(0, 1), kBlue) << "nothing outside the rectangle changes";
    EXPECT_EQ(fast->PixelAt(3, 1), kBlue);
}

// Rows of every length from 1 to 11, with black at scattered places: each pixel is
// either the source's (not black) or the destination's own (black in the source).
TEST_F(SurfaceCopy, KeyedCopyDecidesPixelByPixelOnRowsOfAnyLength) {
    // Black at positions 0, 3, 6 and 7, a black with the top byte set at 4, and 0x00010000 and 0x1
    // each differing from black by one bit, so they must be copied.
    const uint32_t pattern[] = {0, kRed, kRed,       0,   0xFF000000u, kGreen,
                                0, 0,    0x00010000, 0x1, kBlue};
    for (int32_t width = 1; width <= 11; ++width) {
        // Two rows are made and only row 1 is used, so the source rectangle does not start at the
        // top.
        auto source = Make(width, 2, 0);
        for (int32_t x = 0; x < width; ++x) {
            source->SetPixel(x, 1, pattern[x]);
        }
        // The destination is wider than the longest run, leaving column 0 and the column after the
        // run to detect spills.
        auto dest = Make(13, 3, 0x00777777);
        dest->CopyKeyed(Rect{1, 1, 1 + width, 2}, source->Sdl(), Rect{0, 1, width, 2});
        for (int32_t x = 0; x < width; ++x) {
            // Only the low 24 bits decide transparency, e.g. 0xFF000000 & 0x00FFFFFF is 0, so that
            // pixel keeps the destination's grey.
            const bool transparent = (pattern[x] & 0x00FFFFFFu) == 0;
            EXPECT_EQ(dest->PixelAt(1 + x, 1), transparent ? 0x00777777u : pattern[x])
                << "width " << width << ", pixel " << x;
        }
        EXPECT_EQ(dest->PixelAt(1 + width, 1), 0x00777777u) << "width " << width;
        EXPECT_EQ(dest->PixelAt(0, 1), 0x00777777u) << "width " << width;
    }
}

TEST_F(SurfaceCopy, AllBlackSourceLeavesKeyedDestinationAlone) {
    auto black = Make(40, 40, 0);
    auto dest = Make(100, 100, kGreen);
    dest->CopyKeyed(Rect{10, 10, 50, 50}, black->Sdl(), black->Bounds());
    // A freshly made green surface serves as the expected picture.
    EXPECT_EQ(Pixels(*dest), Pixels(*Make(100, 100, kGreen)));
    // CopyAt is not keyed, so the 40 x 40 black block covers (10, 10) to (49, 49) and stops before
    // (50, 50).
    dest->CopyAt(10, 10, black->Sdl(), black->Bounds());
    EXPECT_EQ(dest->PixelAt(10, 10), 0u);
    EXPECT_EQ(dest->PixelAt(49, 49), 0u);
    EXPECT_EQ(dest->PixelAt(50, 50), kGreen);
}

// Only the colour decides transparency: a set top byte on a black pixel is still black.
TEST_F(SurfaceCopy, KeyIgnoresTheUnusedTopByte) {
    // The fill sets only the top byte, so the colour part is black.
    auto source = Make(1, 1, 0xFF000000u);
    auto dest = Make(1, 1, kGreen);
    dest->CopyKeyed(Rect{0, 0, 1, 1}, source->Sdl(), Rect{0, 0, 1, 1});
    EXPECT_EQ(dest->PixelAt(0, 0), kGreen);
}

struct RefusedCase {
    const char* name;
    Rect dst;
    Rect src;
};

// Reuses SurfaceCopy's Make and Pixels for each refused case.
class RefusedCopy : public SurfaceCopy, public ::testing::WithParamInterface<RefusedCase> {};

// A copy onto an unclipped surface that does not fit is refused whole: not one pixel is
// drawn, by any of the three copies.
TEST_P(RefusedCopy, NothingIsDrawn) {
    const RefusedCase& c = GetParam();
    auto source = Make(20, 20, kRed);
    auto dest = Make(50, 50, kBlue);
    // Snapshot taken before the copies, so any single drawn pixel shows up as a difference.
    const auto before = Pixels(*dest);
    dest->Copy(c.dst, source->Sdl(), c.src);
    dest->CopyKeyed(c.dst, source->Sdl(), c.src);
    // CopyAt uses only the destination rectangle's top-left, and its size comes from the source
    // rectangle.
    dest->CopyAt(c.dst.Left, c.dst.Top, source->Sdl(), c.src);
    EXPECT_EQ(Pixels(*dest), before) << c.name;
}

// Each destination case overhangs the 50 x 50 surface, e.g. 31 + 20 = 51 past the right edge. The
// source cases fall outside the 20 x 20 source, have Left equal to Right, or have Right below
// Left.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, RefusedCopy,
    ::testing::Values(RefusedCase{"left of the surface", {-1, 0, 19, 20}, {0, 0, 20, 20}},
                      RefusedCase{"above the surface", {0, -5, 20, 15}, {0, 0, 20, 20}},
                      RefusedCase{"past the right edge", {31, 0, 51, 20}, {0, 0, 20, 20}},
                      RefusedCase{"past the bottom edge", {0, 40, 20, 60}, {0, 0, 20, 20}},
                      RefusedCase{"far away", {2000000000, 0, 2000000020, 20}, {0, 0, 20, 20}},
                      RefusedCase{"source past its right edge", {0, 0, 20, 20}, {1, 0, 21, 20}},
                      RefusedCase{"source left of its surface", {0, 0, 20, 20}, {-1, 0, 19, 20}},
                      RefusedCase{"empty source", {0, 0, 20, 20}, {5, 5, 5, 5}},
                      RefusedCase{"inverted source", {0, 0, 20, 20}, {10, 10, 0, 0}}),
    [](const auto& testParam) {
        // gtest parameter names may hold only letters, digits and underscores, so "left of the
        // surface" becomes "left_of_the_surface".
        std::string name = testParam.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST_F(SurfaceCopy, NullSourceOrEmptyDestinationDrawsNothing) {
    auto dest = Make(4, 4, kBlue);
    // A default-constructed source handle must be ignored rather than read.
    dest->Copy(Rect{0, 0, 2, 2}, SdlSurface{}, Rect{0, 0, 2, 2});
    EXPECT_EQ(dest->PixelAt(0, 0), kBlue);
    Surface empty;
    auto source = Make(2, 2, kRed);
    // Every call on a never-created surface returns without creating anything.
    empty.CopyAt(0, 0, source->Sdl(), Rect{0, 0, 2, 2});
    empty.Fill(kRed);
    empty.DrawText(0, 0, "SCORE:");
    EXPECT_FALSE(empty.Sdl());
}

// The primary surface is clipped: a copy hanging over its edge is trimmed, not refused.
TEST_F(SurfaceCopy, ClippedSurfaceTrimsTheCopy) {
    auto source = Make(4, 4, kRed);
    source->SetPixel(3, 3, kGreen);
    auto dest = Make(6, 6, kBlue);
    dest->SetClipped(true);
    // The 4 x 4 source at (3, 3) on a 6 x 6 surface keeps only its top-left 3 x 3 block, at (3, 3)
    // to (5, 5).
    dest->CopyAt(3, 3, source->Sdl(), source->Bounds());
    EXPECT_EQ(dest->PixelAt(2, 2), kBlue);
    EXPECT_EQ(dest->PixelAt(3, 3), kRed);
    EXPECT_EQ(dest->PixelAt(5, 5), kRed);
    // At (-3, -3) only source pixel (3, 3) is on screen, and (1, 1) would map to source (4, 4),
    // which lies outside the source.
    dest->CopyAt(-3, -3, source->Sdl(), source->Bounds());
    EXPECT_EQ(dest->PixelAt(0, 0), kGreen) << "the source's last pixel lands at (0, 0)";
    EXPECT_EQ(dest->PixelAt(1, 1), kBlue);
    // A huge stretched rectangle is trimmed too, without overflow; the visible part
    // lies in the middle of the stretched source.
    dest->Copy(Rect{INT32_MIN + 1, INT32_MIN + 1, INT32_MAX, INT32_MAX}, source->Sdl(),
               source->Bounds());
    EXPECT_EQ(dest->PixelAt(0, 0), kRed);
}

TEST_F(SurfaceCopy, CopyScalesToTheDestinationRectangle) {
    auto source = Make(2, 1, kRed);
    source->SetPixel(1, 0, kGreen);
    auto dest = Make(4, 2, kBlue);
    // Doubling both axes turns each source pixel into a 2 x 2 block: red over x 0 to 1, green over
    // x 2 to 3.
    dest->Copy(Rect{0, 0, 4, 2}, source->Sdl(), Rect{0, 0, 2, 1});
    EXPECT_EQ(dest->PixelAt(0, 0), kRed);
    EXPECT_EQ(dest->PixelAt(1, 1), kRed);
    EXPECT_EQ(dest->PixelAt(2, 0), kGreen);
    EXPECT_EQ(dest->PixelAt(3, 1), kGreen);
}

TEST_F(SurfaceCopy, OverlappingCopyWithinOneSurface) {
    auto surface = Make(4, 1, 0);
    for (int32_t x = 0; x < 4; ++x) {
        surface->SetPixel(x, 0, static_cast<uint32_t>(x + 1));
    }
    // Shifting {1, 2, 3, 4} right by one within the same row must read each source pixel before it
    // is overwritten, giving {1, 1, 2, 3}.
    surface->CopyAt(1, 0, surface->Sdl(), Rect{0, 0, 3, 1});
    EXPECT_EQ(Pixels(*surface), (std::vector<uint32_t>{1, 1, 2, 3}));
}

TEST_F(SurfaceCopy, FillCoversTheWholeSurface) {
    auto surface = Make(7, 5, kBlue);
    surface->Fill(0x00123456);
    // 7 x 5 gives 35 pixels.
    EXPECT_EQ(Pixels(*surface), std::vector<uint32_t>(35, 0x00123456));
}

TEST_F(SurfaceCopy, PixelAccessOutsideTheSurfaceIsHarmless) {
    auto surface = Make(2, 2, kBlue);
    // Writes outside the 2 x 2 surface are ignored, and reads outside it give 0.
    surface->SetPixel(-1, 0, kRed);
    surface->SetPixel(2, 0, kRed);
    EXPECT_EQ(surface->PixelAt(5, 5), 0u);
    EXPECT_EQ(Pixels(*surface), std::vector<uint32_t>(4, kBlue));
}

}  // namespace
