/*
 * Checks word scoring in two parts. WordValue is checked against a table of words and their
 * values. ScoreWord is checked on a fresh GameState: it adds the word's value to the score and
 * counts the word, and every tenth word it shortens the spawn interval by 200, down to a floor of
 * 1200.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "rules/GameState.h"
#include "rules/Scoring.h"

namespace {

struct ValueCase {
    std::string word;
    int16_t value;
};

// The empty word is printed as (empty), so its case still reads as a word in failure output.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << (c.word.empty() ? "(empty)" : c.word) << " is " << c.value;
}

class WordValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(WordValueTest, SumsLetterValuesTimesTheLengthMultiplier) {
    EXPECT_EQ(WordValue(GetParam().word), GetParam().value) << GetParam().word;
}

// Q and QQ are 15 and 30, and AAAAAAAA is 8 × 2, so A is 2. Cat is 21, or 3 × 7, with each
// lowercase letter counting as the C before it. In cat the first letter has nothing before it, so
// the word is 0. A1 is 2 + 2, and in 1A only the A adds 2.
INSTANTIATE_TEST_SUITE_P(
    Table, WordValueTest,
    ::testing::Values(
        ValueCase{"CAT", 14}, ValueCase{"EEL", 7}, ValueCase{"QUIZ", 80}, ValueCase{"WORDS", 100},
        ValueCase{"LETTER", 160}, ValueCase{"JUKEBOX", 768}, ValueCase{"ZZZZZZZ", 1680},
        // Every letter once, in words of three: the whole table.
        ValueCase{"ABC", 17}, ValueCase{"DEF", 17}, ValueCase{"GHI", 21}, ValueCase{"JKL", 25},
        ValueCase{"MNO", 16}, ValueCase{"PQR", 26}, ValueCase{"STU", 14}, ValueCase{"VWX", 28},
        ValueCase{"YZA", 27},
        // Other lengths count once.
        ValueCase{"", 0}, ValueCase{"Q", 15}, ValueCase{"QQ", 30}, ValueCase{"AAAAAAAA", 16},
        // A character outside A to Z counts as the letter before it.
        ValueCase{"A1", 4}, ValueCase{"1A", 2}, ValueCase{"cat", 0}, ValueCase{"Cat", 21}));

class ScoreWordTest : public ::testing::Test {
  protected:
    // Each credited word is CAT, worth 14, so n calls add 14 n to the score.
    void Credit(int words) {
        for (int i = 0; i < words; ++i) {
            ScoreWord(state, "CAT");
        }
    }

    GameState state;  // a new game's: spawn interval 2800
};

TEST_F(ScoreWordTest, AddsTheValueAndCountsTheWord) {
    state.score = 5;
    ScoreWord(state, "QUIZ");
    // 5 + 80 for QUIZ; one word is not a tenth, so the interval stays as it was.
    EXPECT_EQ(state.score, 85);
    EXPECT_EQ(state.wordCount, 1);
    EXPECT_EQ(state.spawnInterval, 2800);
}

TEST_F(ScoreWordTest, EveryTenthWordShortensTheSpawnIntervalDownTo1200) {
    struct Step {
        int wordCount;
        int32_t interval;
    };
    const Step steps[] = {{9, 2800},  {10, 2600}, {11, 2600}, {19, 2600}, {20, 2400},  {60, 1600},
                          {70, 1400}, {79, 1400}, {80, 1200}, {90, 1200}, {100, 1200}, {500, 1200}};
    for (const Step& step : steps) {
        // Credit adds only the difference up to the next step, so the steps must rise. The
        // interval reaches its floor at word 80, since 2800 − 8 × 200 = 1200, and stays there
        // through word 500.
        Credit(step.wordCount - state.wordCount);
        EXPECT_EQ(state.wordCount, step.wordCount);
        EXPECT_EQ(state.spawnInterval, step.interval) << "after word " << step.wordCount;
    }
    // All 500 words credited were CAT, at 14 each.
    EXPECT_EQ(state.score, 500 * 14);
}

}  // namespace
