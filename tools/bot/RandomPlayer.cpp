/*
 * Presses one random key per ask, at gaps of whole milliseconds drawn around a 250 ms mean.
 */
#include "tools/bot/RandomPlayer.h"

#include "rules/Game.h"
#include "rules/Keys.h"

namespace {

constexpr int32_t kMeanGapMs = 250;
constexpr int16_t kPauseKey = 80;  // P: any key but the arrows and Escape
constexpr uint32_t kEscapeOneIn = 20000;

}  // namespace

void RandomPlayer::AfterTurn(const Game& game, const TurnReport&, std::vector<int16_t>& keys) {
    const int32_t elapsed = game.State().clock.elapsed;
    if (elapsed < nextPress_) {
        return;
    }
    std::exponential_distribution<double> gap(1.0 / kMeanGapMs);
    // The cast truncates the exponential draw to whole ms, and the + 1 keeps the next press
    // strictly after this moment.
    nextPress_ = elapsed + 1 + static_cast<int32_t>(gap(engine_));
    if (engine_() % kEscapeOneIn == 0) {
        keys.push_back(Keys::kEscape);
        return;
    }
    // Repeats weight the draw: left and right 3 in 9 each, down 2 in 9, the pause key 1 in 9.
    constexpr int16_t kChoices[] = {Keys::kLeft,  Keys::kLeft,  Keys::kLeft,
                                    Keys::kRight, Keys::kRight, Keys::kRight,
                                    Keys::kDown,  Keys::kDown,  kPauseKey};
    keys.push_back(kChoices[engine_() % std::size(kChoices)]);
}
