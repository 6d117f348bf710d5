#pragma once

#include <cstdint>
#include <vector>

#include "tools/bot/Player.h"

struct GameState;
struct Ball;
class WordIndex;

// Plays for words: once the steered ball is over the board it picks the column where
// its letter makes a word (or most likely will), keeping the left columns low and
// column 0 free, steers there one step a frame and drops it.
class WordPlayer final : public Player {
  public:
    explicit WordPlayer(const WordIndex& index) : index_(index) {}

    void AfterTurn(const Game& game, const TurnReport& report, std::vector<int16_t>& keys) override;

  private:
    int32_t ChooseColumn(const GameState& state, const Ball& ball) const;
    double Value(const GameState& state, int32_t column, int32_t row, char letter) const;

    const WordIndex& index_;
    int16_t planned_ = -1;  // the slot the target is for
    int32_t target_ = 0;
    bool stepAsked_ = false;
    int32_t xAtStep_ = 0;
};
