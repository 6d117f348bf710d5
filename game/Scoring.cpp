#include <array>

#include "game/FormMain.h"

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

// The sum of the letter values times the length multiplier. Kept on purpose: a character
// outside A to Z counts at the value of the letter before it (0 when it comes first); the
// board only ever holds A to Z (docs/QUIRKS.md, Words and scoring).
int16_t FormMain::WordValue(const std::string& w) {
    int32_t letterValue = 0;
    int32_t sum = 0;
    for (char c : w) {
        if (c >= 'A' && c <= 'Z') {
            letterValue = kLetterValues[static_cast<std::size_t>(c - 'A')];
        }
        sum += letterValue;
    }
    return static_cast<int16_t>(sum * LengthMultiplier(w.size()));
}

// Credits one word; every tenth word brings the balls 200 ms closer together, down to
// 1400 ms and then 1200 ms for good.
void FormMain::ScoreAndLevel(const std::string& w) {
    Score += WordValue(w);
    ++WordCount;
    if (WordCount % kWordsPerLevel == 0) {
        SpawnInterval -= kIntervalStep;
        // Kept on purpose: the test is against 1400, not 1200, so the interval goes
        // 1600, 1400, then straight to 1200 (docs/QUIRKS.md, Pace).
        if (SpawnInterval < kIntervalFloorTest) {
            SpawnInterval = kIntervalFloor;
        }
    }
}
