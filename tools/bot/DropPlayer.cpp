/*
 * Presses Down on each steered ball after a random number of frames, drawn once per ball, and
 * never steers it.
 */
#include "tools/bot/DropPlayer.h"

#include "rules/Game.h"
#include "rules/Geometry.h"
#include "rules/Keys.h"

namespace {

constexpr uint32_t kLongestWait = 30;  // frames

}  // namespace

void DropPlayer::AfterTurn(const Game& game, const TurnReport& report, std::vector<int16_t>& keys) {
    const GameState& state = game.State();
    const int16_t active = state.activeBall;
    if (!report.frameRan || state.paused || state.dropNow || active < 0 ||
        state.balls[active].x <= Geometry::kOverBoardX) {
        return;
    }
    if (active != waitingFor_) {
        waitingFor_ = active;
        framesLeft_ = static_cast<int32_t>(engine_() % (kLongestWait + 1));
    }
    // For example, a draw of 0 gives Down on the first counted frame, and 30 gives Down on the
    // thirty-first.
    if (framesLeft_-- <= 0) {
        keys.push_back(Keys::kDown);
    }
}
