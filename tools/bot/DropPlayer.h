#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "tools/bot/Player.h"

// Drops every ball: once the steered ball is over the board it waits a few frames (none
// to thirty, at random) and presses Down, with no steering at all.
class DropPlayer final : public Player {
  public:
    explicit DropPlayer(uint32_t seed) : engine_(seed) {}

    void AfterTurn(const Game& game, const TurnReport& report, std::vector<int16_t>& keys) override;

  private:
    std::mt19937 engine_;
    int16_t waitingFor_ = -1;  // the slot whose frames are counted down
    int32_t framesLeft_ = 0;
};
