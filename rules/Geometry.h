#pragma once

#include <cstdint>

// Where things are on the 800 x 600 picture: the board's columns and rows, the entry
// lane, the score panel and the word display. Every rule and every drawing step takes
// its numbers from here.
namespace Geometry {

inline constexpr int32_t kScreenWidth = 800;
inline constexpr int32_t kScreenHeight = 600;

inline constexpr int32_t kCell = 40;    // a ball and a board cell are 40 x 40 pixels
inline constexpr int32_t kColumns = 8;  // 0 to 6 the word area, 7 the discard column
inline constexpr int32_t kRows = 14;    // 0 to 12 on screen, 13 always empty
inline constexpr int32_t kDiscardColumn = 7;
inline constexpr int32_t kLastWordColumn = 6;
inline constexpr int32_t kLastWordRow = 12;

inline constexpr int32_t kBoardLeft = 470;  // left edge of column 0
inline constexpr int32_t kBoardTop = 80;    // top edge of row 0
// Column 7 starts one pixel short of where the 40-pixel grid would put it, so that a
// ball there ends at the screen's last pixel column.
inline constexpr int32_t kDiscardX = 759;
// The board rules and the arrow keys act on balls whose x is greater than this.
inline constexpr int32_t kOverBoardX = 469;

// Regular balls enter here and roll right along the lane at the height of row 0.
inline constexpr int32_t kEntryX = 0;
inline constexpr int32_t kEntryY = 80;

// The score panel in the top left corner: left, top, right and bottom.
inline constexpr int32_t kPanelLeft = 0;
inline constexpr int32_t kPanelTop = 0;
inline constexpr int32_t kPanelRight = 400;
inline constexpr int32_t kPanelBottom = 60;

// The word display: the last letter of the newest word sits at this x.
inline constexpr int32_t kWordDisplayLastX = 300;
inline constexpr int32_t kWordDisplayY = 200;

constexpr int32_t ColumnX(int32_t column) {
    return kBoardLeft + kCell * column;
}

constexpr int32_t RowY(int32_t row) {
    return kBoardTop + kCell * row;
}

// The floor of (x - 432) / 40, then 7 for anything past column 6: a ball rolling right
// counts as the next column two pixels after a column's left edge, and every x from 712
// up is the discard column.
int32_t BallColumn(int32_t x);

// (y - 80) / 40 rounded half to even: a falling ball counts as row r from y = 60 + 40r,
// except that exactly half-way between rows 2k - 1 and 2k the even row wins.
int32_t BallRow(int32_t y);

}  // namespace Geometry
