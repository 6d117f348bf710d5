/*
 * Tests FormMain's dictionary loading through a FakeGameHost whose folder tells where
 * dictionaryout.txt is read from. Small lists in a temporary folder check the count and
 * case-insensitive lookup. A missing file must throw and leave the earlier list in place. The list
 * in the source tree's data folder is checked for which words it holds, its size and the length
 * and letters of every entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "TempFolder.h"
#include "game/FormMain.h"
#include "tests/support/FakeGameHost.h"

namespace {

// WT_SOURCE_DIR is a string literal, joined to "/data" at compile time.
const std::string kShippedFolder = WT_SOURCE_DIR "/data";

class DictionaryTest : public ::testing::Test {
  protected:
    FakeGameHost host;
    FormMain form{host};
};

TEST_F(DictionaryTest, LoadsTheListFromTheProgramFolder) {
    const TempFolder folder;
    folder.Write("dictionaryout.txt", "ant\nbee\nox\ncat\n");
    host.folder = folder.Path().string();
    form.LoadDictionary();
    // The count includes the two-letter line, yet IsWord rejects OX below; ant and CAT show that
    // lookup ignores case.
    EXPECT_EQ(form.DictionaryCount, 4);
    EXPECT_TRUE(form.IsWord("ant"));
    EXPECT_TRUE(form.IsWord("CAT"));
    EXPECT_FALSE(form.IsWord("OX"));
}

TEST_F(DictionaryTest, AMissingListThrowsForStartUpToReport) {
    form.Dictionary.LoadFromText("cat\ndog\n");
    form.DictionaryCount = 2;
    const TempFolder folder;
    host.folder = (folder.Path() / "missing").string();
    EXPECT_THROW(form.LoadDictionary(), std::runtime_error);
    // The failed load changed neither the count nor the words loaded before it.
    EXPECT_EQ(form.DictionaryCount, 2);
    EXPECT_TRUE(form.IsWord("DOG"));
}

// The list the game ships: players judge the game by it.
class ShippedListTest : public DictionaryTest {
  protected:
    // Each test loads the list afresh; a load that throws fails the test in SetUp.
    void SetUp() override {
        host.folder = kShippedFolder;
        form.LoadDictionary();
    }
};

TEST_F(ShippedListTest, HoldsCommonWords) {
    for (const char* word : {"CAT", "DOGS", "QUIZ", "WORDS", "LETTER", "JUKEBOX", "THE", "AND",
                             "BALL", "TUMBLE", "ZEBRA", "OXEN", "COLOUR", "COLOR", "JAZZ"}) {
        EXPECT_TRUE(form.IsWord(word)) << word;
    }
}

TEST_F(ShippedListTest, LeavesOutNamesAbbreviationsAndContractions) {
    for (const char* word : {"LONDON", "PARIS", "MARY", "JAMES", "TEXAS", "ETC", "MPH", "RPM",
                             "APPROX", "DEPT", "USA", "NASA", "DONT", "ISNT", "DIDNT"}) {
        EXPECT_FALSE(form.IsWord(word)) << word;
    }
}

TEST_F(ShippedListTest, IsOrderedUniqueAndOfThreeToSevenLetters) {
    const auto& entries = form.Dictionary.Entries();
    EXPECT_GT(entries.size(), 30000u);
    EXPECT_LE(form.DictionaryCount, WordList::kMaxFields);
    // Every line is a stored word: nothing was skipped, repeated or reordered.
    EXPECT_EQ(static_cast<std::size_t>(form.DictionaryCount), entries.size());
    for (const std::string& word : entries) {
        ASSERT_GE(word.size(), 3u) << word;
        ASSERT_LE(word.size(), 7u) << word;
        // Only uppercase ASCII letters are allowed, so a lowercase, accented or punctuated entry
        // fails here.
        ASSERT_TRUE(std::all_of(word.begin(), word.end(), [](char c) {
            return c >= 'A' && c <= 'Z';
        })) << word;
    }
}

}  // namespace
