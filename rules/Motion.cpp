// One frame of the game: the order of the frame and every rule that moves a ball, lands
// it on the board and steers the active ball.

#include <algorithm>
#include <cmath>
#include <string>

#include "rules/FrameListener.h"
#include "rules/Game.h"
#include "rules/Geometry.h"
#include "rules/PictureSource.h"
#include "rules/Rounding.h"

namespace {

using Geometry::ColumnX;
using Geometry::kCell;
using Geometry::RowY;

constexpr int32_t kFallStartX = 456;  // a rolling ball starts to fall past this
constexpr int32_t kFallSpeed = 2;
constexpr int32_t kSlowFromX = 550;     // slow zone: rightward speed becomes 1
constexpr int32_t kSlowToX = 589;       // past this a rightward speed becomes 0
constexpr int32_t kLastSnappedX = 710;  // a snapped x beyond this goes to column 7
constexpr int32_t kSpinStopX = 670;
constexpr int32_t kLastRowIntoDiscard = 3;
constexpr int32_t kBottomRow = 11;  // a ball whose row is beyond this lands
constexpr int32_t kDropStopY = 520;
constexpr const char* kBlankFailure = "Error loading rotating_sphere.bmp";

int32_t FloorDiv(int32_t value, int32_t divisor) {
    return static_cast<int32_t>(std::floor(static_cast<double>(value) / divisor));
}

int32_t SnapToDiscard(int32_t x) {
    return x > kLastSnappedX ? Geometry::kDiscardX : x;
}

std::string LetterText(char letter) {
    return letter == Board::kEmpty ? std::string() : std::string(1, letter);
}

// A number as the jump log prints it: a sign place (space or minus), the digits and a
// trailing space.
std::string PrintedNumber(int32_t value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    return (value < 0 ? "-" : " ") + digits + " ";
}

}  // namespace

void Game::RunFrame(int32_t ms) {
    report_.frameRan = true;
    report_.frameTime = ms;
    report_.frameStart.assign(static_cast<size_t>(std::max(state_.lastBall + 1, 0)), {});
    for (int32_t slot = 0; slot <= state_.lastBall; ++slot) {
        report_.frameStart[slot] = {state_.balls[slot].x, state_.balls[slot].y};
    }
    for (int32_t slot = 0; slot <= state_.lastBall; ++slot) {
        Ball& ball = state_.balls[slot];
        if (ball.parkX > 0 && ball.made) {
            ball.x = ball.parkX;
            ball.y = ball.parkY;
            ball.parkX = 0;
            ball.parkY = 0;
        }
        if (ball.state > Ball::kLive && ball.made) {
            ball.speedX = 0;
            ball.speedY = 0;
        }
    }
    const int32_t lastSlot = state_.lastBall;
    for (int32_t slot = 0; slot <= lastSlot; ++slot) {
        StepBall(slot);
        if (report_.ended) {
            return;  // the game ended inside the pass: this frame is not shown
        }
    }
    EndFrame();
}

void Game::EndFrame() {
    state_.moveRight = false;
    state_.animPhase = !state_.animPhase;
    state_.moveLeft = false;
    if (frameListener_ != nullptr) {
        frameListener_->FrameEnded(*this, report_);
    }
}

void Game::StepBall(int32_t slot) {
    blockedRight_ = false;
    blockedLeft_ = false;
    landed_ = false;
    Ball& ball = state_.balls[slot];
    if (ball.made && !state_.paused) {
        MoveBall(slot, ball);
    }
}

void Game::MoveBall(int32_t slot, Ball& ball) {
    if (ball.state == Ball::kToBlank && !BlankBall(slot, ball)) {
        return;
    }
    const int32_t c = Geometry::BallColumn(ball.x);
    int32_t r = Geometry::BallRow(ball.y);
    if (ball.x > Geometry::kOverBoardX) {
        ApplyRightRule(ball, c, r);
        ApplyLeftRule(ball, c, r);
        ApplyLandingRule(slot, ball, c, r);
    }
    if (landed_) {
        SettleBall(slot, ball, c, r);
        return;
    }
    FallAndSlow(ball);
    if (slot == state_.activeBall) {
        Steer(slot, ball);
    }
    ApplyEdges(ball);
    if (state_.animPhase && ball.spin == 1) {
        ball.NextFrame();
    }
}

bool Game::BlankBall(int32_t slot, Ball& ball) {
    if (!pictures_.LoadBlankPicture(slot)) {
        End(kBlankFailure);
        return false;
    }
    ball.TakePicture();
    ball.state = Ball::kFree;
    return true;
}

void Game::ApplyRightRule(Ball& ball, int32_t c, int32_t r) {
    const Board& board = state_.board;
    if (c == Geometry::kDiscardColumn ||
        (c == Geometry::kDiscardColumn - 1 && r > kLastRowIntoDiscard)) {
        blockedRight_ = true;
        if (ball.speedX > 0) {
            ball.speedX = 0;
        }
    } else if (board.Occupied(c + 1, r + 1)) {
        blockedRight_ = true;
        if (ball.speedX > 0) {
            ball.speedX = 0;
        }
        // Kept on purpose: a ball stopped by the cell below right is snapped forward to
        // the column it is entering (docs/QUIRKS.md, Play).
        ball.x = ColumnX(c);
    }
}

void Game::ApplyLeftRule(Ball& ball, int32_t c, int32_t r) {
    if (c == 0 || c == Geometry::kDiscardColumn) {
        blockedLeft_ = true;
        if (ball.speedX < 0) {
            ball.speedX = 0;
        }
    } else if (state_.board.Occupied(c - 1, r + 1)) {
        blockedLeft_ = true;
        // Kept on purpose: the cell below left clears a rightward speed, not a leftward
        // one, and leaves x unsnapped (docs/QUIRKS.md, Play).
        if (ball.speedX > 0) {
            ball.speedX = 0;
        }
    }
}

void Game::ApplyLandingRule(int32_t slot, Ball& ball, int32_t c, int32_t& r) {
    if (r <= kBottomRow && !state_.board.Occupied(c, r + 1)) {
        return;
    }
    landed_ = true;
    // Already resting, frozen by GAME OVER, or taken by a word found earlier in this
    // frame: only snapped again by the settle step. Resting means the board names this
    // ball in its cell: a live ball that reached the stack without a falling speed
    // (dropped while stuck at the end of the lane, or stopped by the bottom edge after a
    // drop) still comes to rest on the board, so that no ball is ever left beside the
    // board for the next one to land inside.
    if (ball.speedY == 0 && (state_.gameOver || ball.state != Ball::kLive || RestsIn(slot, c, r))) {
        return;
    }
    ball.speedY = 0;
    r = LandingRow(c, r);
    state_.board.Put(c, r, ball.letter, static_cast<int16_t>(slot));
    FindWords(c, r);
}

bool Game::RestsIn(int32_t slot, int32_t c, int32_t r) const {
    return state_.board.Occupied(c, r) && state_.board.BallAt(c, r) == slot;
}

// A falling ball can reach an occupied cell (the drop step jumps by a rounded row and
// snaps by its own column formula); it then rests in the nearest free cell above it, so
// that no ball is written over another. With no free cell above, it keeps its cell.
int32_t Game::LandingRow(int32_t c, int32_t r) const {
    if (!state_.board.Occupied(c, r)) {
        return r;
    }
    for (int32_t above = r - 1; above >= 0; --above) {
        if (!state_.board.Occupied(c, above)) {
            return above;
        }
    }
    return r;
}

void Game::SettleBall(int32_t slot, Ball& ball, int32_t c, int32_t r) {
    if (slot == state_.activeBall) {
        AdvanceQueue();
        state_.dropNow = false;
    }
    ball.spin = 0;
    ball.speedX = 0;
    ball.speedY = 0;
    ball.SetFrame(0);
    ball.x = SnapToDiscard(ColumnX(c));
    ball.y = RowY(r);
    if (r == 0 && c == 0) {
        End();
    }
}

void Game::FallAndSlow(Ball& ball) {
    if (ball.x > kFallStartX && ball.speedY == 0 && !blockedRight_) {
        ball.speedY = kFallSpeed;
    }
    if (ball.x >= kSlowFromX && ball.x <= kSlowToX && ball.speedX >= 1) {
        ball.speedX = 1;
    }
    if (ball.x > kSlowToX && ball.speedX > 0) {
        ball.speedX = 0;
    }
    ball.x += ball.speedX;
}

void Game::Steer(int32_t slot, Ball& ball) {
    if (state_.moveLeft && !blockedLeft_) {
        StepLeft(ball);
    }
    if (state_.moveRight && !blockedRight_ && ball.x > Geometry::kOverBoardX) {
        StepRight(ball);
    }
    if (ball.y < kDropStopY && state_.dropNow) {
        DropStep(slot, ball);
    }
}

void Game::StepLeft(Ball& ball) {
    // Kept on purpose: the left step has no condition on x of its own, so a newly active
    // ball still on the entry lane is pulled to column 0 (docs/QUIRKS.md, Play).
    const int32_t column = FloorDiv(ball.x - Geometry::kBoardLeft - 1, kCell);
    ball.x = std::max(ColumnX(column), Geometry::kBoardLeft);
    ball.spin = 0;
    ball.speedX = 0;
    ball.SetFrame(0);
}

void Game::StepRight(Ball& ball) {
    // Kept on purpose: the right step snaps by its own formula, so a ball moving through
    // a column goes to the column it is entering (docs/QUIRKS.md, Play).
    const int32_t column = FloorDiv(ball.x - Geometry::kBoardLeft + kCell, kCell);
    ball.x = ColumnX(column);
    ball.spin = 1;
    if (ball.x > kSpinStopX) {
        ball.x = SnapToDiscard(ball.x);
        ball.spin = 0;
        ball.SetFrame(0);
    }
    ball.speedX = 0;
}

void Game::DropStep(int32_t slot, Ball& ball) {
    bool blocked = false;
    for (int32_t other = 0; other <= state_.lastBall; ++other) {
        const Ball& below = state_.balls[other];
        if (other == slot || !below.made) {
            continue;
        }
        if (below.x == ball.x && below.y > ball.y && below.y < ball.y + kCell) {
            blocked = true;
            LogJump(slot, other);
        }
    }
    if (!blocked) {
        const auto row =
            static_cast<int16_t>(RoundToInt32(static_cast<double>(ball.y - kCell) / kCell));
        ball.y = RowY(row);
    }
    ball.spin = 0;
    ball.SetFrame(0);
    ball.speedX = 0;
    ball.x = SnapToDiscard(ColumnX(FloorDiv(ball.x - Geometry::kBoardLeft, kCell)));
}

void Game::LogJump(int32_t slot, int32_t blocker) {
    const Ball& ball = state_.balls[slot];
    const Ball& other = state_.balls[blocker];
    report_.jumpLog.push_back(LetterText(ball.letter) + "--no jump " + std::to_string(ball.x) +
                              "---" + std::to_string(ball.y) + "  --- hit " +
                              LetterText(other.letter) + "-" + std::to_string(other.x) + "-" +
                              PrintedNumber(other.y) + "\r\n");
}

void Game::ApplyEdges(Ball& ball) {
    // Kept on purpose: the side edges bounce by reversing the speed, and the bottom edge
    // only stops the ball, leaving it where it got to (docs/QUIRKS.md, Play).
    if (ball.x < 1) {
        ball.speedX = -ball.speedX;
        ball.x = 1;
    } else if (ball.x + ball.width > Geometry::kScreenWidth) {
        ball.speedX = -ball.speedX;
        ball.x = Geometry::kScreenWidth - 1 - ball.width;
    }
    ball.y += ball.speedY;
    if (ball.y < 1) {
        ball.speedY = -ball.speedY;
        ball.y = 1;
    } else if (ball.y + ball.height > Geometry::kScreenHeight) {
        ball.speedY = 0;
    }
}

void Game::AdvanceQueue() {
    state_.queue.Advance();
    state_.activeBall = state_.queue.Head();
}
