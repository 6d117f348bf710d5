#pragma once

#include <cstdint>
#include <vector>

#include "tools/bot/Player.h"

// Presses nothing: the balls go where the rules send them.
class IdlePlayer final : public Player {
  public:
    void AfterTurn(const Game&, const TurnReport&, std::vector<int16_t>&) override {}
};
