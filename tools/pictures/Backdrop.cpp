#include "Backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "display/GlyphMask.h"

namespace {

constexpr int32_t kWidth = 800;
constexpr int32_t kHeight = 600;

// Where the game puts things (all in pixels).
constexpr int32_t kPanelRight = 400;
constexpr int32_t kPanelBottom = 60;
constexpr int32_t kLaneTop = 80;
constexpr int32_t kLaneBottom = 120;
constexpr int32_t kBoardLeft = 470;
constexpr int32_t kCell = 40;
constexpr int32_t kColumns = 7;
constexpr int32_t kDiscardLeft = 759;
constexpr int32_t kWordLeft = 60;
constexpr int32_t kWordRight = 340;
constexpr int32_t kWordTop = 200;

const Rgb kSkyTop = FromBytes(44, 82, 170);
const Rgb kSkyBottom = FromBytes(22, 44, 118);
const Rgb kYellow = FromBytes(250, 206, 60);
const Rgb kDeepYellow = FromBytes(226, 168, 34);
const uint32_t kPanel = ToPixel(FromBytes(253, 243, 190));
const uint32_t kPanelEdge = ToPixel(FromBytes(240, 206, 96));
const Rgb kLane = FromBytes(66, 108, 196);
const Rgb kWell = FromBytes(30, 52, 128);
const Rgb kWellAlt = FromBytes(36, 60, 140);
const Rgb kDiscard = FromBytes(84, 58, 120);
const Rgb kShelf = FromBytes(58, 96, 186);

void Sky(Canvas& c) {
    for (int32_t y = 0; y < kHeight; ++y) {
        const uint32_t pixel = ToPixel(Mix(kSkyTop, kSkyBottom, y / double(kHeight - 1)));
        c.FillRect(0, y, kWidth, y + 1, pixel);
    }
}

// Soft four-pointed sparkles scattered over the open sky; a fixed seed keeps the picture
// the same on every build.
void Sparkles(Canvas& c) {
    uint32_t seed = 20240611u;
    const auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int i = 0; i < 70; ++i) {
        const int32_t x = static_cast<int32_t>(next() % 440);
        const int32_t y = 130 + static_cast<int32_t>(next() % 460);
        const int32_t arm = 1 + static_cast<int32_t>(next() % 3);
        if (y > kWordTop - 20 && y < kWordTop + 60) {
            continue;  // keep the word shelf clear
        }
        c.Blend(x, y, kYellow, 0.8);
        for (int32_t d = 1; d <= arm; ++d) {
            const double fade = 0.6 * (1.0 - d / double(arm + 1));
            c.Blend(x + d, y, kYellow, fade);
            c.Blend(x - d, y, kYellow, fade);
            c.Blend(x, y + d, kYellow, fade);
            c.Blend(x, y - d, kYellow, fade);
        }
    }
}

// The calm, light panel behind the score texts, edged on its right and bottom.
void ScorePanel(Canvas& c) {
    c.FillRect(0, 0, kPanelRight, kPanelBottom, kPanel);
    c.FillRect(0, kPanelBottom - 3, kPanelRight, kPanelBottom, kPanelEdge);
    c.FillRect(kPanelRight - 3, 0, kPanelRight, kPanelBottom, kPanelEdge);
}

void Rail(Canvas& c, int32_t left, int32_t right, int32_t top) {
    c.FillRect(left, top, right, top + 2, ToPixel(kYellow));
    c.FillRect(left, top + 2, right, top + 4, ToPixel(kDeepYellow));
}

// The lane the balls enter on: one row high, from the left edge to the board. Its
// lower rail stops short of the board, where the balls start to fall.
void EntryLane(Canvas& c) {
    for (int32_t y = kLaneTop; y < kLaneBottom; ++y) {
        const double shade = 1.0 - 0.25 * std::abs(y - (kLaneTop + kLaneBottom) / 2.0) / 20.0;
        c.FillRect(0, y, kBoardLeft - 4, y + 1, ToPixel(Scale(kLane, shade)));
    }
    Rail(c, 0, kBoardLeft - 4, kLaneTop - 4);
    Rail(c, 0, kBoardLeft - 28, kLaneBottom);
}

void Column(Canvas& c, int32_t left, int32_t width, const Rgb& colour) {
    for (int32_t x = left; x < left + width; ++x) {
        // A little lighter in the middle: each column reads as a well.
        const double across = std::abs(x - (left + width / 2.0)) / (width / 2.0);
        const uint32_t pixel = ToPixel(Scale(colour, 1.12 - 0.2 * across));
        c.FillRect(x, kLaneTop, x + 1, kHeight, pixel);
    }
}

// Faint marks at the corners of the cells, so the rows can be read.
void CellMarks(Canvas& c) {
    for (int32_t y = kLaneTop + kCell; y < kHeight; y += kCell) {
        for (int32_t col = 0; col <= kColumns; ++col) {
            const int32_t x = kBoardLeft + col * kCell;
            c.Blend(x, y, kYellow, 0.45);
            c.Blend(x - 1, y, kYellow, 0.25);
            c.Blend(x, y - 1, kYellow, 0.25);
        }
    }
}

// The board: seven columns from x 470, the discard column at 759, rows from y 80 down.
void Board(Canvas& c) {
    c.FillRect(kBoardLeft - 4, kLaneTop - 4, kWidth, kHeight, ToPixel(kDeepYellow));
    for (int32_t col = 0; col < kColumns; ++col) {
        Column(c, kBoardLeft + col * kCell, kCell, col % 2 == 0 ? kWell : kWellAlt);
    }
    Column(c, kDiscardLeft, kWidth - kDiscardLeft, kDiscard);
    c.FillRect(kBoardLeft + kColumns * kCell, kLaneTop - 4, kDiscardLeft, kHeight,
               ToPixel(kYellow));
    CellMarks(c);
    // The entering balls pass through the second cell of the first column: a ball at
    // rest there ends the game, so the cell is tinted as a warning.
    for (int32_t y = kLaneTop + kCell; y < kLaneTop + 2 * kCell; ++y) {
        for (int32_t x = kBoardLeft; x < kBoardLeft + kCell; ++x) {
            c.Blend(x, y, FromBytes(220, 60, 60), 0.22);
        }
    }
}

// A shelf for the last word found: its balls sit at y 200, from x 60 to 340.
void WordShelf(Canvas& c) {
    constexpr int32_t kMargin = 8;
    c.FillRect(kWordLeft - kMargin - 3, kWordTop - kMargin - 3, kWordRight + kMargin + 3,
               kWordTop + kCell + kMargin + 3, ToPixel(kDeepYellow));
    for (int32_t y = kWordTop - kMargin; y < kWordTop + kCell + kMargin; ++y) {
        const double down = (y - (kWordTop - kMargin)) / double(kCell + 2 * kMargin);
        c.FillRect(kWordLeft - kMargin, y, kWordRight + kMargin, y + 1,
                   ToPixel(Scale(kShelf, 1.15 - 0.3 * down)));
    }
    Rail(c, kWordLeft - kMargin - 3, kWordRight + kMargin + 3, kWordTop + kCell + kMargin + 3);
}

// The game's name in yellow across the lower left, with a soft shadow.
void Title(Canvas& c, const GlyphMask& title) {
    const int32_t left = (kBoardLeft - title.width) / 2;
    const int32_t top = 430;
    for (int32_t y = 0; y < title.height; ++y) {
        for (int32_t x = 0; x < title.width; ++x) {
            const double ink = title.At(x, y) / 255.0;
            const double shadow = title.At(x - 3, y - 3) / 255.0;
            c.Blend(left + x, top + y, FromBytes(12, 24, 70), 0.5 * shadow);
            c.Blend(left + x, top + y, Mix(kYellow, kDeepYellow, y / double(title.height)), ink);
        }
    }
}

}  // namespace

Canvas MakeBackdrop(const GlyphMask& title) {
    Canvas c(kWidth, kHeight);
    Sky(c);
    Sparkles(c);
    Title(c, title);
    EntryLane(c);
    Board(c);
    WordShelf(c);
    ScorePanel(c);
    return c;
}
