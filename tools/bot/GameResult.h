#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/bot/GameChecker.h"

// What one bot game did and what its checks found.
struct GameResult {
    enum class End { kGameOver, kTopLeft, kEscape, kCapped };

    std::string player;
    uint32_t seed = 0;
    End end = End::kCapped;
    int32_t elapsed = 0;  // game time at the end, ms
    int64_t frames = 0;
    int32_t words = 0;
    int32_t score = 0;
    int32_t lowestInterval = 0;
    int32_t mostBalls = 0;
    int32_t landingKeepsCell = 0;
    int64_t violationCount = 0;
    std::vector<GameChecker::Violation> violations;  // the first few
};
