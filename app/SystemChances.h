#pragma once

#include "rules/RandomSource.h"
#include "system/UniformRandom.h"

// The program's chances: draws from a uniform generator started from the system's random
// source, and the second of the minute of the time of day.
class SystemChances final : public RandomSource {
  public:
    float Draw() override { return generator_.Next(); }
    int SecondOfMinute() override;

  private:
    UniformRandom generator_ = UniformRandom::FromRandomSource();
};
