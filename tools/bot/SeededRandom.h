#pragma once

#include <cstdint>
#include <random>

#include "rules/RandomSource.h"

// A game's chances from one seed: a Mersenne Twister seeded with it, and the second of
// the minute taken from it too, so that the seed alone replays the game.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(uint32_t seed) : engine_(seed), second_(static_cast<int>(seed % 60)) {}

    // 24 random bits scaled into [0, 1): never 1, whatever the rounding.
    float Draw() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
    int SecondOfMinute() override { return second_; }

  private:
    std::mt19937 engine_;
    int second_;
};
