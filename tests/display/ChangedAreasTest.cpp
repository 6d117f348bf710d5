// Finding what changed between the picture on screen and the next: exactly the tiles in
// which some pixel differs are covered, each once.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "display/ChangedAreas.h"

namespace {

using ChangedAreas::kTileSize;
using Tile = std::pair<int32_t, int32_t>;

std::vector<Rect> Find(const std::vector<uint32_t>& shown, const std::vector<uint32_t>& next,
                       int32_t width, int32_t height) {
    return ChangedAreas::Find(shown.data(), width * 4, next.data(), width * 4, width, height);
}

// The tiles the areas cover; an area that is not made of whole tiles (trimmed only at the
// picture's edges) or that covers a tile twice fails the test.
std::set<Tile> Covered(const std::vector<Rect>& areas, int32_t width, int32_t height) {
    std::set<Tile> tiles;
    for (const Rect& area : areas) {
        EXPECT_EQ(area.Left % kTileSize, 0);
        EXPECT_EQ(area.Top % kTileSize, 0);
        EXPECT_TRUE(area.Right % kTileSize == 0 || area.Right == width);
        EXPECT_TRUE(area.Bottom % kTileSize == 0 || area.Bottom == height);
        EXPECT_LT(area.Left, area.Right);
        EXPECT_LT(area.Top, area.Bottom);
        for (int32_t y = area.Top; y < area.Bottom; y += kTileSize) {
            for (int32_t x = area.Left; x < area.Right; x += kTileSize) {
                EXPECT_TRUE(tiles.insert({x / kTileSize, y / kTileSize}).second)
                    << "tile " << x << "," << y << " covered twice";
            }
        }
    }
    return tiles;
}

TEST(ChangedAreas, EqualPicturesHaveNone) {
    const std::vector<uint32_t> picture(800 * 600, 0x123456);
    EXPECT_TRUE(Find(picture, picture, 800, 600).empty());
}

// Sizes that are not whole tiles are trimmed at their right and bottom edges.
TEST(ChangedAreas, OnePixelGivesItsTileTrimmedAtTheEdge) {
    std::vector<uint32_t> shown(50 * 37, 0);
    std::vector<uint32_t> next = shown;
    next[36 * 50 + 49] = 1;  // the last pixel
    EXPECT_EQ(Find(shown, next, 50, 37), (std::vector<Rect>{Rect{48, 32, 50, 37}}));
    next = shown;
    next[17 * 50 + 3] = 1;
    EXPECT_EQ(Find(shown, next, 50, 37), (std::vector<Rect>{Rect{0, 16, 16, 32}}));
}

// A ball-sized square that moved and turned to its next picture: its old and new places,
// joined where they touch, and nothing else.
TEST(ChangedAreas, AMovedSquareGivesOneBlockOfTiles) {
    std::vector<uint32_t> shown(800 * 600, 0);
    std::vector<uint32_t> next = shown;
    for (int32_t y = 100; y < 140; ++y) {
        for (int32_t x = 200; x < 240; ++x) {
            shown[static_cast<size_t>(y * 800 + x)] = 7;
            next[static_cast<size_t>((y + 3) * 800 + x)] = 8;
        }
    }
    EXPECT_EQ(Find(shown, next, 800, 600), (std::vector<Rect>{Rect{192, 96, 240, 144}}));
}

// Scattered changes: the tiles covered are exactly the tiles with a difference.
TEST(ChangedAreas, CoversExactlyTheTilesThatDiffer) {
    constexpr int32_t kWidth = 800;
    constexpr int32_t kHeight = 600;
    std::mt19937 draw(11);
    for (int round = 0; round < 20; ++round) {
        std::vector<uint32_t> shown(kWidth * kHeight);
        for (uint32_t& pixel : shown) {
            pixel = draw();
        }
        std::vector<uint32_t> next = shown;
        std::set<Tile> differing;
        const int changes = 1 + round * 7;
        for (int k = 0; k < changes; ++k) {
            const auto x = static_cast<int32_t>(draw() % kWidth);
            const auto y = static_cast<int32_t>(draw() % kHeight);
            next[static_cast<size_t>(y * kWidth + x)] ^= 1 + draw() % 0xFFFFFF;
            differing.insert({x / kTileSize, y / kTileSize});
        }
        EXPECT_EQ(Covered(Find(shown, next, kWidth, kHeight), kWidth, kHeight), differing);
    }
}

}  // namespace
