#include <cmath>

#include "game/FormMain.h"
#include "game/Rounding.h"

namespace {

constexpr int32_t kColumnOrigin = 432;  // two pixels before column 1 starts counting
constexpr int32_t kRowOrigin = 80;      // top edge of row 0
constexpr int32_t kCellSize = 40;
constexpr int32_t kLastColumn = FormMain::kColumns - 1;

}  // namespace

// Clears the game at its end. Balls, LastBall, BallQueue, Paused, TrackNumber, Running,
// GameClock and the objects held are left as they are: start-up readies them for the
// next game, and the sprites stay until a spawn replaces them slot by slot.
void FormMain::ResetGame() {
    BallSpin.fill(0);
    BallState.fill(0);
    BallLetter.fill(kEmptyCell);
    for (auto& column : Board) {
        column.fill(kEmptyCell);
    }
    for (auto& column : BoardBall) {
        column.fill(0);
    }
    BallParkX.fill(0);
    BallParkY.fill(0);
    ActiveBall = 0;
    MoveLeft = false;
    MoveRight = false;
    DropNow = false;
    AnimPhase = false;
    Score = 0;
    WordCount = 0;
    SpawnInterval = 0;
    GameOver = false;
    PauseStart = 0;
}

// The floor of (x - 432) / 40, then 7 for anything past column 6: a ball rolling right
// counts as the next column two pixels after a column's left edge, and every x from 712
// up is the discard column (whose left edge is 759).
int32_t FormMain::BallColumn(int32_t x) {
    const auto column =
        static_cast<int32_t>(std::floor((static_cast<double>(x) - kColumnOrigin) / kCellSize));
    return column > kLastColumn ? kLastColumn : column;
}

// (Y - 80) / 40 rounded half to even: a falling ball counts as row r from Y = 60 + 40r,
// except that exactly half-way between rows 2k - 1 and 2k the even row wins.
int32_t FormMain::BallRow(int32_t Y) {
    return RoundToInt32((static_cast<double>(Y) - kRowOrigin) / kCellSize);
}
