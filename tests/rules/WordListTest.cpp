/*
 * Exercises WordList, which splits text into fields at line ends and commas, counts every field,
 * and keeps the upper-cased, sorted, unique ones that meet its length rules for case-blind lookup
 * through IsWord. A table of small texts checks lookup and counting, and single tests then check
 * the field cap, the length limit and reloading. The file tests check that Load reads a file
 * exactly as LoadFromText reads the same bytes, and that a failed Load throws std::runtime_error
 * and leaves the list as it was.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/WordList.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace std::string_literals;

// Each call builds a fresh list, so no case sees words from another load.
WordList FromText(const std::string& text) {
    WordList list;
    list.LoadFromText(text);
    return list;
}

// A distinct five-letter word for every number below 26^5.
std::string NumberedWord(int n) {
    // Writes n as base-26 digits from the last letter backwards, so n = 0 gives AAAAA and n = 27
    // gives AAABB; five letters is long enough that the tests below expect the word to be kept.
    std::string word(5, 'A');
    for (int i = 4; i >= 0; --i) {
        word[static_cast<std::size_t>(i)] = static_cast<char>('A' + n % 26);
        n /= 26;
    }
    return word;
}

struct LookupCase {
    const char* name;
    std::string text;
    // Counts every field read, including skipped and repeated ones, so it can be larger than the
    // size of found.
    int32_t count;
    // Each word must be found whatever the case of its letters a to z.
    std::vector<std::string> found;
    std::vector<std::string> notFound;
};

// Lets googletest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.name;
}

class WordListLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(WordListLookup, FindsExactlyTheStoredWords) {
    const LookupCase& c = GetParam();
    const WordList list = FromText(c.text);
    // The count follows the text's fields, not the stored entries.
    EXPECT_EQ(list.Count(), c.count);
    for (const std::string& word : c.found) {
        EXPECT_TRUE(list.IsWord(word)) << word;
    }
    for (const std::string& word : c.notFound) {
        EXPECT_FALSE(list.IsWord(word)) << word;
    }
}

// The row names become the test names, so googletest needs them unique and made of letters, digits
// and underscores. In ManySkippedFields the ten fields are a, ab, the blank line, cat, the four
// around x, dog and yz; the final line end adds no field. In NulByte the s suffix keeps the
// embedded NUL, which a plain literal would end at.
INSTANTIATE_TEST_SUITE_P(
    Table, WordListLookup,
    ::testing::Values(
        // The first and the last entry are words like any other.
        LookupCase{"FirstAndLastFound",
                   "ant\nbee\ncat\ndog\neel\n",
                   5,
                   {"ANT", "bee", "CAT", "Dog", "eel", "EEL"},
                   {"ANTS", "AN", "BE", "CATDOG", "ELK", "", "eelx"}},
        // A skipped short field neither takes a word's place nor hides its neighbours.
        LookupCase{"SkippedFirstField", "ox\ncat\ndog\neel\n", 4, {"CAT", "DOG", "EEL"}, {"OX"}},
        LookupCase{"SkippedFieldInTheMiddle",
                   "ant\nbee\ncat\ndog\neel\nox\npig\nrat\n",
                   8,
                   {"ANT", "BEE", "CAT", "DOG", "EEL", "PIG", "RAT"},
                   {"OX"}},
        LookupCase{
            "ManySkippedFields", "a\nab\n\ncat\n,,x,\ndog\nyz\n", 10, {"CAT", "DOG"}, {"AB"}},
        LookupCase{"OneField", "cat", 1, {"CAT"}, {"DOG"}},
        LookupCase{"TwoFields", "cat,dog", 2, {"CAT", "DOG"}, {"EEL"}},
        // A hand-edited list out of order, in mixed case, with repeats.
        LookupCase{"Unsorted",
                   "zoo\nDog\ncat\nAnt\nyak\ncat\nCAT\n",
                   7,
                   {"ANT", "CAT", "DOG", "YAK", "ZOO"},
                   {"BEE"}},
        LookupCase{"PrefixesAndExtensionsDoNotMatch",
                   "cat\ncats\ncatsup\n",
                   3,
                   {"CAT", "CATS", "CATSUP"},
                   {"CA", "CATSU", "CATSUPS", "ATS"}},
        LookupCase{"Empty", "", 0, {}, {"CAT", "A", ""}},
        LookupCase{"OnlyBlankLines", "\n\n\r\n", 3, {}, {"CAT"}},
        // Only a to z change case; other bytes are kept and matched as they are.
        LookupCase{"NonAscii",
                   "caf\xc3\xa9\n\xff\xfe\xfd\n",
                   2,
                   {"CAF\xc3\xa9", "caf\xc3\xa9", "\xff\xfe\xfd"},
                   {"CAF\xc3\x89"}},
        // Saved by a Windows editor: the mark must not hide the first word.
        LookupCase{"ByteOrderMark",
                   "\xEF\xBB\xBF"
                   "aah\r\nzoo\r\n",
                   2,
                   {"AAH", "ZOO"},
                   {}},
        LookupCase{"NulByte", "c\0t\ncat\n"s, 2, {"CAT", "C\0T"s}, {"C"}},
        LookupCase{"QuotedAndCommaFields",
                   "\"cat\",\" dog\" , eel ,\"a,b,c\"\n",
                   4,
                   {"CAT", "EEL", "A,B,C", " DOG"},
                   {"DOG"}}),
    [](const ::testing::TestParamInfo<LookupCase>& row) { return std::string(row.param.name); });

// Count is 5 because the short ox and the second cat are still counted, while Entries holds only
// the three kept words in sorted order.
TEST(WordListTest, StoresUpperCasedOrderedUniqueEntries) {
    const WordList list = FromText("dog\nox\nCat\ncat\nant\n");
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"ANT", "CAT", "DOG"}));
    EXPECT_EQ(list.Count(), 5);
}

TEST(WordListTest, ReadsAtMostSixtyThousandFields) {
    std::string text;
    // Writes five fields past the cap; fields from kMaxFields on are dropped, so the last kept
    // word is the one numbered kMaxFields - 1.
    for (int n = 0; n < WordList::kMaxFields + 5; ++n) {
        text += NumberedWord(n) + "\n";
    }
    const WordList list = FromText(text);
    EXPECT_EQ(list.Count(), WordList::kMaxFields);
    EXPECT_EQ(list.Entries().size(), static_cast<std::size_t>(WordList::kMaxFields));
    EXPECT_TRUE(list.IsWord(NumberedWord(0)));
    EXPECT_TRUE(list.IsWord(NumberedWord(WordList::kMaxFields - 1)));
    EXPECT_FALSE(list.IsWord(NumberedWord(WordList::kMaxFields)));
    EXPECT_FALSE(list.IsWord(NumberedWord(WordList::kMaxFields + 4)));
}

TEST(WordListTest, AHundredThousandLinesKeepOnlyTheFirstSixtyThousand) {
    std::string text;
    for (int n = 0; n < 100000; ++n) {
        // Every third line is the short ox, which still counts toward the cap, so the cap is
        // reached by lines read and not by words kept.
        text += (n % 3 == 0 ? "ox" : NumberedWord(n)) + "\r\n";
    }
    const WordList list = FromText(text);
    EXPECT_EQ(list.Count(), WordList::kMaxFields);
    EXPECT_TRUE(list.IsWord(NumberedWord(59999)));
    EXPECT_FALSE(list.IsWord(NumberedWord(60001)));
}

TEST(WordListTest, AOneMegabyteLineIsCountedButNotKept) {
    // The megabyte line adds one to Count but no entry, and the word after it is still read.
    const std::string text = "cat\n" + std::string(1 << 20, 'x') + "\ndog\n";
    const WordList list = FromText(text);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"CAT", "DOG"}));
    EXPECT_FALSE(list.IsWord(std::string(1 << 20, 'x')));
}

TEST(WordListTest, KeepsEntriesUpToTheLengthLimit) {
    const std::string longest(WordList::kMaxWordLength, 'q');
    const std::string tooLong(WordList::kMaxWordLength + 1, 'q');
    // Both lines count as fields, but only the one of exactly kMaxWordLength letters is kept.
    const WordList list = FromText(longest + "\n" + tooLong + "\n");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.IsWord(longest));
    EXPECT_FALSE(list.IsWord(tooLong));
}

TEST(WordListTest, ANewLoadReplacesTheOldList) {
    WordList list;
    list.LoadFromText("cat\ndog\n");
    // The second load clears the first list's words and count instead of adding to them.
    list.LoadFromText("eel\n");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.IsWord("CAT"));
    EXPECT_TRUE(list.IsWord("EEL"));
}

class WordListFileTest : public ::testing::Test {
  protected:
    // Writes the bytes into the test's folder and returns the path as a string, the form Load
    // takes.
    std::string Write(const std::string& name, const std::string& text) {
        WriteBytes(folder / name, text);
        return (folder / name).string();
    }

    // googletest makes a new fixture, and so a new folder object, for each test.
    ScratchFolder folder;
};

TEST_F(WordListFileTest, LoadsAFile) {
    WordList list;
    list.Load(Write("words.txt", "ant\r\nbee\r\ncat\r\n"));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.IsWord("ANT"));
    EXPECT_TRUE(list.IsWord("CAT"));
}

TEST_F(WordListFileTest, AnEmptyFileGivesNoWords) {
    WordList list;
    list.Load(Write("words.txt", ""));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsWord("CAT"));
}

TEST_F(WordListFileTest, AMissingFileThrowsAndKeepsTheOldList) {
    WordList list;
    list.LoadFromText("cat\ndog\n");
    // The throw happens before the stored words change, so both words from the text remain.
    EXPECT_THROW(list.Load((folder / "missing.txt").string()), std::runtime_error);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.IsWord("DOG"));
}

TEST_F(WordListFileTest, AFolderInPlaceOfTheFileThrows) {
    std::filesystem::create_directories(folder / "words.txt");
    WordList list;
    try {
        list.Load((folder / "words.txt").string());
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        // The error text must name the path that failed.
        EXPECT_NE(std::string(error.what()).find("words.txt"), std::string::npos) << error.what();
    }
    // Nothing was loaded before, so the list stays empty.
    EXPECT_EQ(list.Count(), 0);
}

// The file is read in pieces; a CR LF, a word or a blank line cut between two pieces
// must read as it does in one piece. Shifting the text by 0 to 6 bytes puts every kind
// of character on the boundary.
TEST_F(WordListFileTest, ReadsTheSameAsTheWholeTextWhereverThePiecesEnd) {
    std::string body;
    for (int n = 0; body.size() < 200000; ++n) {
        // Prefixes of 3, 4 or 5 letters vary the word lengths, every seventh line adds a blank CR
        // LF line, and the loop stops once the body reaches 200000 bytes.
        body += NumberedWord(n).substr(0, 3 + n % 3) + (n % 7 == 0 ? "\r\n\r\n" : "\r\n");
    }
    for (int shift = 0; shift < 7; ++shift) {
        const std::string text = std::string(static_cast<std::size_t>(shift), ' ') + body;
        WordList fromFile;
        fromFile.Load(Write("words.txt", text));
        WordList fromText;
        fromText.LoadFromText(text);
        // The text load of the same bytes is the reference for each shift.
        EXPECT_EQ(fromFile.Count(), fromText.Count()) << "shift " << shift;
        EXPECT_EQ(fromFile.Entries(), fromText.Entries()) << "shift " << shift;
    }
}

}  // namespace
