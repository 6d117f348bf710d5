#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "tools/bot/Player.h"

// Pauses often and for a while: plays a few seconds (an arrow now and then), pauses, and
// resumes with any key, Escape and the arrows included, which only resume while paused.
class PausePlayer final : public Player {
  public:
    explicit PausePlayer(uint32_t seed) : engine_(seed) {}

    void AfterTurn(const Game& game, const TurnReport& report, std::vector<int16_t>& keys) override;
    int32_t NextWish() const override { return nextPress_; }

  private:
    int32_t Between(int32_t low, int32_t high);

    std::mt19937 engine_;
    int32_t nextPress_ = 0;
    int32_t nextPause_ = 0;
};
