#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "tools/bot/Player.h"

// Presses keys at random moments: mostly the arrows, now and then a key that pauses (or
// resumes), very rarely Escape.
class RandomPlayer final : public Player {
  public:
    explicit RandomPlayer(uint32_t seed) : engine_(seed) {}

    void AfterTurn(const Game& game, const TurnReport& report, std::vector<int16_t>& keys) override;
    int32_t NextWish() const override { return nextPress_; }

  private:
    std::mt19937 engine_;
    int32_t nextPress_ = 0;
};
