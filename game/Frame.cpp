// The drawing half of a frame: the background is put back only where the last frame
// drew (the score panel and every ball), the balls are drawn at their new places, the
// panel is written and the picture presented. The caption shows the score once a second.

#include <string>

#include "game/FormMain.h"
#include "game/GameHost.h"
#include "display/Rect.h"
#include "display/Sprite.h"
#include "display/Surface.h"
#include "display/Display.h"

namespace {

constexpr Rect kPanel{0, 0, 400, 60};
constexpr int32_t kCaptionPeriod = 1000;

Rect BallRect(const Sprite& ball) {
    return Rect{ball.x(), ball.Y(), ball.x() + ball.Width(), ball.Y() + ball.Height()};
}

}  // namespace

void FormMain::RestorePanel() {
    if (BackBuffer && Backdrop) {
        BackBuffer->CopyAt(kPanel.Left, kPanel.Top, Backdrop->Sdl(), kPanel);
    }
}

// Kept on purpose: a rectangle that reaches past the edge of the back buffer is refused
// whole by the copy, so a ball resting against the bottom edge is neither restored nor
// drawn (docs/QUIRKS.md, Pictures and display).
void FormMain::RestoreBall(const Sprite& ball) {
    if (BackBuffer && Backdrop) {
        BackBuffer->CopyAt(ball.x(), ball.Y(), Backdrop->Sdl(), BallRect(ball));
    }
}

void FormMain::DrawBall(const Sprite& ball) {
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
    if (TheDisplay && BackBuffer) {
        TheDisplay->Draw(*BackBuffer, BackBuffer->Bounds());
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
