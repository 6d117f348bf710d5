#include "rules/Scoring.h"

#include <array>

#include "rules/GameState.h"

namespace {

constexpr std::array<int16_t, 26> kLetterValues = {
    2, 8, 7, 6,  1, 10, 10, 8, 3,  10, 10, 5,  7,  // A to M
    5, 4, 8, 15, 3, 2,  5,  7, 10, 10, 8,  10, 15  // N to Z
};
constexpr int32_t kWordsPerLevel = 10;
constexpr int32_t kIntervalStep = 200;
constexpr int32_t kIntervalFloorTest = 1400;
constexpr int32_t kIntervalFloor = 1200;

// 1 for three letters, doubling with every letter more, up to 16 for seven.
int32_t LengthMultiplier(std::size_t length) {
    if (length >= 3 && length <= 7) {
        return 1 << (length - 3);
    }
    return 1;
}

}  // namespace

// Kept on purpose: a character outside A to Z counts at the value of the letter before it
// (0 when it comes first); the board only ever holds A to Z (docs/QUIRKS.md, Words and
// scoring).
int16_t WordValue(std::string_view word) {
    int32_t letterValue = 0;
    int32_t sum = 0;
    for (char c : word) {
        if (c >= 'A' && c <= 'Z') {
            letterValue = kLetterValues[static_cast<std::size_t>(c - 'A')];
        }
        sum += letterValue;
    }
    return static_cast<int16_t>(sum * LengthMultiplier(word.size()));
}

void ScoreWord(GameState& state, std::string_view word) {
    state.score += WordValue(word);
    ++state.wordCount;
    if (state.wordCount % kWordsPerLevel == 0) {
        state.spawnInterval -= kIntervalStep;
        // Kept on purpose: the test is against 1400, not 1200, so the interval goes 1600,
        // 1400, then straight to 1200 (docs/QUIRKS.md, Pace).
        if (state.spawnInterval < kIntervalFloorTest) {
            state.spawnInterval = kIntervalFloor;
        }
    }
}
