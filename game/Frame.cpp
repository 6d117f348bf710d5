// The drawing half of a frame: the background is put back only where the last frame
// drew (the score panel and every ball), the balls are drawn at their new places, the
// panel is written and the picture presented. The caption shows the score once a second.

#include <string>

#include "game/FormMain.h"
#include "game/GameHost.h"
#include "gfx/RECT.h"
#include "gfx/clsDDSprite7.h"
#include "gfx/clsDDSurface7.h"
#include "gfx/clsDirectDraw7.h"

namespace {

constexpr RECT kPanel{0, 0, 400, 60};
constexpr int32_t kCaptionPeriod = 1000;

RECT BallRect(const clsDDSprite7& ball) {
    return RECT{ball.x(), ball.Y(), ball.x() + ball.Width(), ball.Y() + ball.Height()};
}

}  // namespace

void FormMain::RestorePanel() {
    if (BackBuffer && Backdrop) {
        BackBuffer->BltFast(kPanel.Left, kPanel.Top, Backdrop->Surface(), kPanel);
    }
}

// Kept on purpose: a rectangle that reaches past the edge of the back buffer is refused
// whole by the copy, so a ball resting against the bottom edge is neither restored nor
// drawn (docs/QUIRKS.md, Pictures and display).
void FormMain::RestoreBall(const clsDDSprite7& ball) {
    if (BackBuffer && Backdrop) {
        BackBuffer->BltFast(ball.x(), ball.Y(), Backdrop->Surface(), BallRect(ball));
    }
}

void FormMain::DrawBall(const clsDDSprite7& ball) {
    if (BackBuffer) {
        ball.Draw(*BackBuffer);
    }
}

void FormMain::EndFrame(int32_t MS) {
    MoveRight = false;
    AnimPhase = !AnimPhase;
    MoveLeft = false;
    DrawPanel();
    Present();
    UpdateCaption(MS);
    if (FrameDone) {
        FrameDone(MS);
    }
}

void FormMain::DrawPanel() {
    if (!BackBuffer) {
        return;
    }
    std::string scoreText = std::to_string(Score);
    if (Paused) {
        scoreText += "  PAUSED";
    }
    BackBuffer->DrawText(0, 0, "SCORE:");
    BackBuffer->DrawText(60, 0, scoreText);
    BackBuffer->DrawText(0, 20, "WORDS:");
    BackBuffer->DrawText(60, 20, std::to_string(WordCount));
}

void FormMain::Present() {
    if (Display && BackBuffer) {
        Display->Draw(*BackBuffer, BackBuffer->SurfaceRect());
    }
}

void FormMain::UpdateCaption(int32_t MS) {
    // Kept on purpose: LastSecond is not reset when a game starts, so in a later game the
    // caption waits until the time argument has passed the previous game's last caption
    // time (docs/QUIRKS.md, Pace).
    if (static_cast<int64_t>(MS) > static_cast<int64_t>(GameClock.LastSecond) + kCaptionPeriod) {
        host_.SetCaption("SCORE: " + std::to_string(Score));
        GameClock.LastSecond = MS;
    }
}
