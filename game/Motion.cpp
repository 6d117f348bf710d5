// One frame of the game: the order of the frame and every rule that moves a ball, lands
// it on the board and steers the active ball.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/FormMain.h"
#include "game/GameHost.h"
#include "game/Rounding.h"
#include "display/Sprite.h"

namespace {

constexpr int32_t kOverBoardX = 469;  // the board rules apply to x greater than this
constexpr int32_t kFallStartX = 456;  // a rolling ball starts to fall past this
constexpr int32_t kFallSpeed = 2;
constexpr int32_t kSlowFromX = 550;  // slow zone: rightward speed becomes 1
constexpr int32_t kSlowToX = 589;    // past this a rightward speed becomes 0
constexpr int32_t kBoardLeft = 470;
constexpr int32_t kBoardTop = 80;
constexpr int32_t kCell = 40;
constexpr int32_t kLastSnappedX = 710;  // a snapped x beyond this goes to column 7
constexpr int32_t kDiscardX = 759;
constexpr int32_t kSpinStopX = 670;
constexpr int32_t kLastRowIntoDiscard = 3;
constexpr int32_t kBottomRow = 11;  // a ball whose row is beyond this lands
constexpr int32_t kDropStopY = 520;
constexpr int32_t kDiscardColumn = 7;
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;

int32_t FloorDiv(int32_t value, int32_t divisor) {
    return static_cast<int32_t>(std::floor(static_cast<double>(value) / divisor));
}

int32_t ColumnX(int32_t column) {
    return kBoardLeft + kCell * column;
}
int32_t RowY(int32_t row) {
    return kBoardTop + kCell * row;
}

// Column 7 starts one pixel short of where the 40-pixel grid would put it, so that a
// ball there ends at the screen's last pixel column.
int32_t SnapToDiscard(int32_t x) {
    return x > kLastSnappedX ? kDiscardX : x;
}

std::string LetterText(char letter) {
    return letter == FormMain::kEmptyCell ? std::string() : std::string(1, letter);
}

// A number as the jump log prints it: a sign place (space or minus), the digits and a
// trailing space.
std::string PrintedNumber(int32_t value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    return (value < 0 ? "-" : " ") + digits + " ";
}

}  // namespace

void FormMain::Game_Update(int32_t MS) {
    RestorePanel();
    for (int32_t slot = 0; slot <= LastBall; ++slot) {
        if (Balls[slot]) {
            RestoreBall(*Balls[slot]);
        }
    }
    for (int32_t slot = 0; slot <= LastBall; ++slot) {
        if (BallParkX[slot] > 0 && Balls[slot]) {
            Balls[slot]->x(BallParkX[slot]);
            Balls[slot]->Y(BallParkY[slot]);
            BallParkX[slot] = 0;
            BallParkY[slot] = 0;
        }
        if (BallState[slot] > 1 && Balls[slot]) {
            Balls[slot]->SpeedX(0);
            Balls[slot]->SpeedY(0);
        }
    }
    const int32_t endsBefore = endGameCount_;
    const int32_t lastSlot = LastBall;
    for (int32_t slot = 0; slot <= lastSlot; ++slot) {
        StepBall(slot);
        if (endGameCount_ != endsBefore) {
            // The game ended inside the pass and the display is shut down: the rest of
            // the frame would only draw into a picture nobody sees.
            return;
        }
    }
    EndFrame(MS);
}

void FormMain::StepBall(int32_t slot) {
    GameClock.BlockedRight = false;
    GameClock.BlockedLeft = false;
    GameClock.Landed = false;
    if (!Balls[slot]) {
        return;
    }
    Sprite& ball = *Balls[slot];
    if (!Paused) {
        MoveBall(slot, ball);
    }
    DrawBall(ball);
}

void FormMain::MoveBall(int32_t slot, Sprite& ball) {
    if (BallState[slot] == 3) {
        BlankBall(slot, ball);
    }
    const int32_t c = BallColumn(ball.x());
    int32_t r = BallRow(ball.Y());
    if (ball.x() > kOverBoardX) {
        ApplyRightRule(ball, c, r);
        ApplyLeftRule(ball, c, r);
        ApplyLandingRule(slot, ball, c, r);
    }
    if (GameClock.Landed) {
        SettleBall(slot, ball, c, r);
        return;
    }
    FallAndSlow(ball);
    if (slot == ActiveBall) {
        Steer(slot, ball);
    }
    ApplyEdges(ball);
    if (AnimPhase && BallSpin[slot] == 1) {
        ball.NextFrame();
    }
}

void FormMain::BlankBall(int32_t slot, Sprite& ball) {
    ball.Create(TheDisplay);
    if (!ball.Load(DataFile("black.bmp"), 40, 40, 9, 18)) {
        host_.MessageBox("Error loading rotating_sphere.bmp");
        EndGame();
    }
    BallState[slot] = 0;
}

// Board reads outside the board find an empty cell: a ball pulled over the board above
// row 0 (a left request acted on by a ball still high up) has no row to look at.
bool FormMain::Occupied(int32_t column, int32_t row) const {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) {
        return false;
    }
    return Board[column][row] != kEmptyCell;
}

void FormMain::ApplyRightRule(Sprite& ball, int32_t c, int32_t r) {
    if (c == kDiscardColumn || (c == kDiscardColumn - 1 && r > kLastRowIntoDiscard)) {
        GameClock.BlockedRight = true;
        if (ball.SpeedX() > 0) {
            ball.SpeedX(0);
        }
    } else if (Occupied(c + 1, r + 1)) {
        GameClock.BlockedRight = true;
        if (ball.SpeedX() > 0) {
            ball.SpeedX(0);
        }
        // Kept on purpose: a ball stopped by the cell below right is snapped forward to
        // the column it is entering (docs/QUIRKS.md, Play).
        ball.x(ColumnX(c));
    }
}

void FormMain::ApplyLeftRule(Sprite& ball, int32_t c, int32_t r) {
    if (c == 0 || c == kDiscardColumn) {
        GameClock.BlockedLeft = true;
        if (ball.SpeedX() < 0) {
            ball.SpeedX(0);
        }
    } else if (Occupied(c - 1, r + 1)) {
        GameClock.BlockedLeft = true;
        // Kept on purpose: the cell below left clears a rightward speed, not a leftward
        // one, and leaves x unsnapped (docs/QUIRKS.md, Play).
        if (ball.SpeedX() > 0) {
            ball.SpeedX(0);
        }
    }
}

void FormMain::ApplyLandingRule(int32_t slot, Sprite& ball, int32_t c, int32_t& r) {
    if (r <= kBottomRow && !Occupied(c, r + 1)) {
        return;
    }
    GameClock.Landed = true;
    if (ball.SpeedY() == 0) {
        return;  // already resting: only snapped again by the settle step
    }
    ball.SpeedY(0);
    r = LandingRow(c, r);
    Board[c][r] = BallLetter[slot];
    BoardBall[c][r] = static_cast<int16_t>(slot);
    int16_t dropRow = static_cast<int16_t>(r);
    CHECKFORWORD(static_cast<int16_t>(c), dropRow);
}

// A falling ball can reach an occupied cell (the drop step jumps by a rounded row and
// snaps by its own column formula); it then rests in the nearest free cell above it, so
// that no ball is written over another. With no free cell above, it keeps its cell.
int32_t FormMain::LandingRow(int32_t c, int32_t r) const {
    if (!Occupied(c, r)) {
        return r;
    }
    for (int32_t above = r - 1; above >= 0; --above) {
        if (!Occupied(c, above)) {
            return above;
        }
    }
    return r;
}

void FormMain::SettleBall(int32_t slot, Sprite& ball, int32_t c, int32_t r) {
    if (slot == ActiveBall) {
        AdvanceQueue();
        DropNow = false;
    }
    BallSpin[slot] = 0;
    ball.SpeedX(0);
    ball.SpeedY(0);
    ball.CurrentFrame(0);
    ball.x(SnapToDiscard(ColumnX(c)));
    ball.Y(RowY(r));
    if (r == 0 && c == 0) {
        EndGame();
    }
}

void FormMain::FallAndSlow(Sprite& ball) {
    if (ball.x() > kFallStartX && ball.SpeedY() == 0 && !GameClock.BlockedRight) {
        ball.SpeedY(kFallSpeed);
    }
    if (ball.x() >= kSlowFromX && ball.x() <= kSlowToX && ball.SpeedX() >= 1) {
        ball.SpeedX(1);
    }
    if (ball.x() > kSlowToX && ball.SpeedX() > 0) {
        ball.SpeedX(0);
    }
    ball.x(ball.x() + ball.SpeedX());
}

void FormMain::Steer(int32_t slot, Sprite& ball) {
    if (MoveLeft && !GameClock.BlockedLeft) {
        StepLeft(slot, ball);
    }
    if (MoveRight && !GameClock.BlockedRight && ball.x() > kOverBoardX) {
        StepRight(slot, ball);
    }
    if (ball.Y() < kDropStopY && DropNow) {
        DropStep(slot, ball);
    }
}

void FormMain::StepLeft(int32_t slot, Sprite& ball) {
    // Kept on purpose: the left step has no condition on x of its own, so a newly active
    // ball still on the entry lane is pulled to column 0 (docs/QUIRKS.md, Play).
    GameClock.MoveColumn = FloorDiv(ball.x() - kBoardLeft - 1, kCell);
    ball.x(std::max(ColumnX(GameClock.MoveColumn), kBoardLeft));
    BallSpin[slot] = 0;
    ball.SpeedX(0);
    ball.CurrentFrame(0);
}

void FormMain::StepRight(int32_t slot, Sprite& ball) {
    // Kept on purpose: the right step snaps by its own formula, so a ball moving through
    // a column goes to the column it is entering (docs/QUIRKS.md, Play).
    GameClock.MoveColumn = FloorDiv(ball.x() - kBoardLeft + kCell, kCell);
    ball.x(ColumnX(GameClock.MoveColumn));
    BallSpin[slot] = 1;
    if (ball.x() > kSpinStopX) {
        ball.x(SnapToDiscard(ball.x()));
        BallSpin[slot] = 0;
        ball.CurrentFrame(0);
    }
    ball.SpeedX(0);
}

void FormMain::DropStep(int32_t slot, Sprite& ball) {
    bool blocked = false;
    for (int32_t other = 0; other <= LastBall; ++other) {
        if (other == slot || !Balls[other]) {
            continue;
        }
        const Sprite& below = *Balls[other];
        if (below.x() == ball.x() && below.Y() > ball.Y() && below.Y() < ball.Y() + kCell) {
            blocked = true;
            LogJump(slot, other);
        }
    }
    if (!blocked) {
        GameClock.DropRow =
            static_cast<int16_t>(RoundToInt32(static_cast<double>(ball.Y() - kCell) / kCell));
        ball.Y(RowY(GameClock.DropRow));
    }
    BallSpin[slot] = 0;
    ball.CurrentFrame(0);
    ball.SpeedX(0);
    ball.x(SnapToDiscard(ColumnX(FloorDiv(ball.x() - kBoardLeft, kCell))));
}

// The jump log is a diagnostic only: a file that cannot be opened or written is skipped,
// never allowed to stop the game.
void FormMain::LogJump(int32_t slot, int32_t blocker) {
    const Sprite& ball = *Balls[slot];
    const Sprite& other = *Balls[blocker];
    std::string line = LetterText(BallLetter[slot]) + "--no jump " + std::to_string(ball.x()) +
                       "---" + std::to_string(ball.Y()) + "  --- hit " +
                       LetterText(BallLetter[blocker]) + "-" + std::to_string(other.x()) + "-" +
                       PrintedNumber(other.Y()) + "\r\n";
    std::ofstream log(std::filesystem::path(host_.JumpLogPath()), std::ios::binary | std::ios::app);
    if (log) {
        log << line;
    }
}

void FormMain::ApplyEdges(Sprite& ball) {
    // Kept on purpose: the side edges bounce by reversing the speed, and the bottom edge
    // only stops the ball, leaving it where it got to (docs/QUIRKS.md, Play).
    if (ball.x() < 1) {
        ball.SpeedX(-ball.SpeedX());
        ball.x(1);
    } else if (ball.x() + ball.Width() > kScreenWidth) {
        ball.SpeedX(-ball.SpeedX());
        ball.x(kScreenWidth - 1 - ball.Width());
    }
    ball.Y(ball.Y() + ball.SpeedY());
    if (ball.Y() < 1) {
        ball.SpeedY(-ball.SpeedY());
        ball.Y(1);
    } else if (ball.Y() + ball.Height() > kScreenHeight) {
        ball.SpeedY(0);
    }
}

void FormMain::AdvanceQueue() {
    for (int i = 1; i < kQueueEntries; ++i) {
        BallQueue[i - 1] = BallQueue[i];
    }
    BallQueue[kQueueEntries - 1] = -1;
    ActiveBall = BallQueue[0];
}
