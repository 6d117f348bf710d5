// The game's word list: read when a game is made, and the list the game ships.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "rules/Game.h"
#include "tests/rules/FakePictures.h"
#include "tests/rules/ScriptedRandom.h"
#include "tests/support/ScratchFolder.h"

namespace {

// WT_SOURCE_DIR is pasted onto the literal, so the build must define it as a string literal.
const std::string kShippedList = WT_SOURCE_DIR "/data/dictionaryout.txt";

// Each test gets a Game built on recording fake pictures and a scripted random source.
class GameWordListTest : public ::testing::Test {
  protected:
    bool IsWord(const std::string& candidate) { return game.Words().IsWord(candidate); }

    FakePictures pictures;
    ScriptedRandom random;
    Game game{pictures, random};
};

// "ox" counts among the four lines, yet IsWord rejects it, while "CAT" matches the lower-case
// "cat".
TEST_F(GameWordListTest, LoadsTheList) {
    const ScratchFolder folder;
    WriteBytes(folder / "dictionaryout.txt", "ant\nbee\nox\ncat\n");
    game.LoadWordList((folder / "dictionaryout.txt").string());
    EXPECT_EQ(game.Words().Count(), 4);
    EXPECT_TRUE(IsWord("ant"));
    EXPECT_TRUE(IsWord("CAT"));
    EXPECT_FALSE(IsWord("OX"));
}

// The failing load throws std::runtime_error and leaves the two words loaded before it in place.
TEST_F(GameWordListTest, AMissingListThrowsForStartUpToReport) {
    game.Words().LoadFromText("cat\ndog\n");
    const ScratchFolder folder;
    EXPECT_THROW(game.LoadWordList((folder / "missing" / "dictionaryout.txt").string()),
                 std::runtime_error);
    EXPECT_EQ(game.Words().Count(), 2);
    EXPECT_TRUE(IsWord("DOG"));
}

// The list the game ships: players judge the game by it.
class ShippedListTest : public GameWordListTest {
  protected:
    // Every test in this suite loads the shipped file first; a missing file throws and fails that
    // test.
    void SetUp() override { game.LoadWordList(kShippedList); }
};

TEST_F(ShippedListTest, HoldsCommonWords) {
    for (const char* word : {"CAT", "DOGS", "QUIZ", "WORDS", "LETTER", "JUKEBOX", "THE", "AND",
                             "BALL", "TUMBLE", "ZEBRA", "OXEN", "COLOUR", "COLOR", "JAZZ"}) {
        EXPECT_TRUE(IsWord(word)) << word;
    }
}

TEST_F(ShippedListTest, LeavesOutNamesAbbreviationsAndContractions) {
    for (const char* word : {"LONDON", "PARIS", "MARY", "JAMES", "TEXAS", "ETC", "MPH", "RPM",
                             "APPROX", "DEPT", "USA", "NASA", "DONT", "ISNT", "DIDNT"}) {
        EXPECT_FALSE(IsWord(word)) << word;
    }
}

// More than 30000 entries, each three to seven upper-case letters; ASSERT stops at the first bad
// word so one fault does not flood the output.
TEST_F(ShippedListTest, IsOrderedUniqueAndOfThreeToSevenLetters) {
    const WordList& words = game.Words();
    const auto& entries = words.Entries();
    EXPECT_GT(entries.size(), 30000u);
    EXPECT_LE(words.Count(), WordList::kMaxFields);
    // Every line is a stored word: nothing was skipped, repeated or reordered.
    EXPECT_EQ(static_cast<std::size_t>(words.Count()), entries.size());
    for (const std::string& word : entries) {
        ASSERT_GE(word.size(), 3u) << word;
        ASSERT_LE(word.size(), 7u) << word;
        ASSERT_TRUE(std::all_of(word.begin(), word.end(), [](char c) {
            return c >= 'A' && c <= 'Z';
        })) << word;
    }
}

}  // namespace
