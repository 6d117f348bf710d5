#pragma once

#include <cstddef>
#include <vector>

#include "rules/RandomSource.h"

// Chances for the rules' tests: the scripted draws in turn (round again at the end, 0
// when there are none) and a fixed second of the minute.
class ScriptedRandom final : public RandomSource {
  public:
    float Draw() override {
        const float value = draws.empty() ? 0.0f : draws[taken % draws.size()];
        ++taken;
        return value;
    }
    int SecondOfMinute() override { return second; }

    std::vector<float> draws;
    std::size_t taken = 0;  // draws handed out so far
    int second = 0;
};
