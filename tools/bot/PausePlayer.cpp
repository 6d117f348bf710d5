/*
 * Runs a bot that alternates play and pause from one seeded engine: after each turn, once game
 * time reaches nextPress_, it presses one key (a resume key while paused, Space once nextPause_ is
 * due, an arrow otherwise) and sets when it next wants to be asked.
 */
#include "tools/bot/PausePlayer.h"

#include "rules/Game.h"
#include "rules/Keys.h"

namespace {

constexpr int16_t kPauseKey = 32;  // Space
constexpr int32_t kShortestPlay = 50;
constexpr int32_t kLongestPlay = 3000;
constexpr int32_t kShortestPause = 1;
constexpr int32_t kLongestPause = 2000;
constexpr int32_t kArrowGap = 400;
constexpr int16_t kResumeKeys[] = {kPauseKey,    Keys::kEscape, Keys::kLeft,
                                   Keys::kRight, Keys::kDown,   13};
constexpr int16_t kArrows[] = {Keys::kLeft, Keys::kRight, Keys::kDown};

}  // namespace

int32_t PausePlayer::Between(int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(engine_);
}

void PausePlayer::AfterTurn(const Game& game, const TurnReport&, std::vector<int16_t>& keys) {
    const GameState& state = game.State();
    const int32_t elapsed = state.clock.elapsed;
    if (elapsed < nextPress_) {
        return;
    }
    if (state.paused) {
        keys.push_back(kResumeKeys[engine_() % std::size(kResumeKeys)]);
        // Resuming starts a new stretch of play, 50 to 3000 ms long; the + 1 below keeps the next
        // press after this one even when the gap drawn is 0.
        nextPause_ = elapsed + Between(kShortestPlay, kLongestPlay);
        nextPress_ = elapsed + 1 + Between(0, kArrowGap);
    } else if (elapsed >= nextPause_) {
        keys.push_back(kPauseKey);
        nextPress_ = elapsed + Between(kShortestPause, kLongestPause);
    } else {
        keys.push_back(kArrows[engine_() % std::size(kArrows)]);
        nextPress_ = elapsed + 1 + Between(0, kArrowGap);
    }
    // Keeps an arrow's gap from overshooting the pause: at 1000 with nextPause_ 1200 and
    // nextPress_ 1300, the next ask comes at 1200.
    if (!state.paused && nextPress_ > nextPause_ && nextPause_ > elapsed) {
        nextPress_ = nextPause_;
    }
}
