#pragma once

#include <cstddef>
#include <vector>

#include "rules/RandomSource.h"

// The simulator's chances: the draws of its draws file taken in turn (round again at the
// end), and a fixed second of the minute.
class SimRandom final : public RandomSource {
  public:
    SimRandom(const std::vector<float>& draws, int second) : draws_(draws), second_(second) {}

    float Draw() override;
    int SecondOfMinute() override { return second_; }

  private:
    const std::vector<float>& draws_;
    int second_;
    size_t next_ = 0;
};
