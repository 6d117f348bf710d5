#pragma once

#include <cstdint>
#include <vector>

class Game;
struct TurnReport;

// A bot that plays one game. It is asked after every turn the driver runs, with that
// turn's report, and answers with the keys to press before the next turn (in order).
class Player {
  public:
    virtual ~Player() = default;

    virtual void AfterTurn(const Game& game, const TurnReport& report,
                           std::vector<int16_t>& keys) = 0;
    // The game time (elapsed ms) at which the player wants to be asked again even if the
    // game has nothing due then; kNever when only the game's own turns matter.
    virtual int32_t NextWish() const { return kNever; }

    static constexpr int32_t kNever = INT32_MAX;
};
