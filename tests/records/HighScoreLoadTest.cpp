/*
 * Tests LoadHighScores and the menu strings PlaceText and ScoreText. LoadText writes given bytes
 * to HIGHS.TXT in a scratch folder and loads them into a Stale table, so any place the load does
 * not set still shows "STALE" or -777. The cases cover CR LF and lone CR line ends, missing and
 * empty files, files too short for all places, lenient score parsing, Windows-1252 names and very
 * long lines.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "records/HighScoreFile.h"
#include "records/HighScoreTable.h"
#include "records/Windows1252Text.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Names = std::array<std::string, HighScoreTable::kPlaces>;
using Scores = std::array<int32_t, HighScoreTable::kPlaces>;

// A table whose every place says it was not touched by the load.
HighScoreTable Stale() {
    HighScoreTable table;
    table.HighNames.fill("STALE");
    table.HighScores.fill(-777);
    // The load must leave PlayerName alone, as checked after reading twenty lines.
    table.PlayerName = "PLAYER";
    return table;
}

// The scratch folder goes away when LoadText returns; only the loaded table is kept.
HighScoreTable LoadText(const std::string& bytes) {
    ScratchFolder folder;
    WriteBytes(folder / "HIGHS.TXT", bytes);
    HighScoreTable table = Stale();
    LoadHighScores(table, folder / "HIGHS.TXT");
    return table;
}

TEST(LoadHighScores, ReadsTwentyCrLfLines) {
    std::string text;
    for (int i = 0; i < 10; ++i) {
        // Place i holds "Pi" and score 1000 - 100 * i, so place 3 is "P3" with 700.
        text += "P" + std::to_string(i) + "\r\n " + std::to_string(1000 - 100 * i) + " \r\n";
    }
    HighScoreTable table = LoadText(text);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(table.HighNames[i], "P" + std::to_string(i));
        EXPECT_EQ(table.HighScores[i], 1000 - 100 * i);
    }
    EXPECT_EQ(table.PlayerName, "PLAYER");
}

// A missing file overwrites every stale place with an empty name and a zero score.
TEST(LoadHighScores, NoFileGivesEmptyNamesAndZeroScores) {
    ScratchFolder folder;
    HighScoreTable table = Stale();
    LoadHighScores(table, folder / "HIGHS.TXT");
    EXPECT_EQ(table.HighNames, Names{});
    EXPECT_EQ(table.HighScores, Scores{});
}

TEST(LoadHighScores, AFolderWhereTheFileShouldBeReadsLikeNoFile) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "HIGHS.TXT");
    HighScoreTable table = Stale();
    LoadHighScores(table, folder / "HIGHS.TXT");
    EXPECT_EQ(table.HighNames, Names{});
    EXPECT_EQ(table.HighScores, Scores{});
}

TEST(LoadHighScores, EmptyFileGivesEmptyNamesAndZeroScores) {
    HighScoreTable table = LoadText("");
    EXPECT_EQ(table.HighNames, Names{});
    EXPECT_EQ(table.HighScores, Scores{});
}

// Once the lines run out, the last line read serves as every later line. "BOB" fills each later
// name, and as a score it reads as 0. In the second file " 875 " is the last line, so it becomes
// both the name and the score of places 1 to 9.
TEST(LoadHighScores, AShortFileRepeatsItsLastLine) {
    HighScoreTable table = LoadText("ACE\r\n 875 \r\nBOB\r\n");
    EXPECT_EQ(table.HighNames[0], "ACE");
    EXPECT_EQ(table.HighScores[0], 875);
    EXPECT_EQ(table.HighNames[1], "BOB");
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(table.HighNames[i], "BOB") << i;
        EXPECT_EQ(table.HighScores[i], 0) << i;
    }

    table = LoadText("ACE\r\n 875 \r\n");
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(table.HighNames[i], " 875 ") << i;
        EXPECT_EQ(table.HighScores[i], 875) << i;
    }
}

// A CR on its own ends a line just as CR LF does.
TEST(LoadHighScores, LoneCrEndsLines) {
    HighScoreTable table = LoadText("ACE\r 875 \rBOB\r-5 \r");
    EXPECT_EQ(table.HighNames[0], "ACE");
    EXPECT_EQ(table.HighScores[0], 875);
    EXPECT_EQ(table.HighNames[1], "BOB");
    EXPECT_EQ(table.HighScores[1], -5);
}

// The name is still read, but a score beyond the 32-bit range leaves -777 in place.
TEST(LoadHighScores, AScoreTooLargeLeavesThePlaceAsItWas) {
    HighScoreTable table = LoadText("BIG\r\n 99999999999 \r\nOK\r\n 7 \r\n");
    EXPECT_EQ(table.HighNames[0], "BIG");
    EXPECT_EQ(table.HighScores[0], -777);
    EXPECT_EQ(table.HighScores[1], 7);
}

// 2.5 reads as 2 and 3.5 as 4, both rounded to the even neighbour. "none" reads as 0 and "&H10" as
// 16. Inside the score line a tab and a lone LF are passed over, so "1\t2\n3" reads as 123.
TEST(LoadHighScores, ReadsScoresLeniently) {
    HighScoreTable table =
        LoadText("A\r\n 2.5 \r\nB\r\n 3.5 \r\nC\r\nnone\r\nD\r\n&H10\r\nE\r\n1\t2\n3\r\n");
    EXPECT_EQ(table.HighScores[0], 2);
    EXPECT_EQ(table.HighScores[1], 4);
    EXPECT_EQ(table.HighScores[2], 0);
    EXPECT_EQ(table.HighScores[3], 16);
    EXPECT_EQ(table.HighScores[4], 123);
}

// A name that is not valid UTF-8 is converted from Windows-1252; one that is valid UTF-8 is kept
// as it is.
TEST(LoadHighScores, TurnsWindows1252NamesIntoUtf8) {
    HighScoreTable table = LoadText("JOS\xC9\r\n 10 \r\nJos\xC3\xA9\r\n 5 \r\n");
    EXPECT_EQ(table.HighNames[0], "JOS\xC3\x89");
    EXPECT_EQ(table.HighNames[1], "Jos\xC3\xA9");
}

struct LongNameCase {
    std::string what;
    std::string character;      // the name line repeats it
    std::string nameCharacter;  // the character the name is made of
    // The name line is built to at least this many bytes before its CR LF.
    size_t lineBytes;
};

void PrintTo(const LongNameCase& c, std::ostream* os) {
    *os << c.what;
}

class LongNameLines : public testing::TestWithParam<LongNameCase> {};

TEST_P(LongNameLines, AreCutTo255CharactersAndTheRestOfTheFileStillReads) {
    const LongNameCase& c = GetParam();
    std::string text;
    text.reserve(c.lineBytes + 100);
    // Whole characters are appended, so the line can run past lineBytes by less than one
    // character.
    while (text.size() < c.lineBytes) {
        text += c.character;
    }
    text += "\r\n 875 \r\nBOB\r\n 7 \r\n";
    HighScoreTable table = LoadText(text);

    // The name keeps kLongestNameRead characters; in the Windows1252 case each one is counted
    // after conversion to its two-byte form.
    std::string expected;
    for (size_t i = 0; i < kLongestNameRead; ++i) {
        expected += c.nameCharacter;
    }
    EXPECT_EQ(table.HighNames[0], expected);
    EXPECT_EQ(table.HighScores[0], 875);
    EXPECT_EQ(table.HighNames[1], "BOB");
    EXPECT_EQ(table.HighScores[1], 7);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LongNameLines,
    testing::Values(LongNameCase{"TwentyMegabytesOfAscii", "A", "A", 20u << 20},
                    // 64 KiB is no whole number of three-byte characters: the reader's cut
                    // must not make the line look like Windows-1252.
                    LongNameCase{"ThreeByteUtf8", "\xE5\x90\x8D", "\xE5\x90\x8D", 1u << 20},
                    LongNameCase{"Windows1252", "\xC9", "\xC3\x89", 1u << 20}),
    [](const testing::TestParamInfo<LongNameCase>& instance) { return instance.param.what; });

TEST(LoadHighScores, ALongScoreLineReadsItsNumber) {
    // The file ends after the score line, so the score line also serves as the second name, and
    // that name is cut to 255 characters.
    HighScoreTable table = LoadText("ACE\r\n 875" + std::string(3u << 20, ' ') + "\r\n");
    EXPECT_EQ(table.HighScores[0], 875);
    EXPECT_EQ(table.HighNames[1], FirstCharacters(" 875" + std::string(300, ' '), 255));
}

// PlaceText gives the place number, ")", two blanks and the name; ScoreText gives the bare number.
// Indexes 10 and -1 lie outside the table and give empty strings.
TEST(PlaceAndScoreText, ShowWhatTheMenuRowsShow) {
    HighScoreTable table;
    table.HighNames[0] = "ACE";
    table.HighScores[0] = 875;
    table.HighNames[1] = "";
    table.HighScores[1] = -5;
    table.HighNames[8] = " two blanks ";
    EXPECT_EQ(PlaceText(table, 0), "1)  ACE");
    EXPECT_EQ(ScoreText(table, 0), "875");
    EXPECT_EQ(PlaceText(table, 1), "2)  ");
    EXPECT_EQ(ScoreText(table, 1), "-5");
    EXPECT_EQ(PlaceText(table, 8), "9)   two blanks ");
    EXPECT_EQ(ScoreText(table, 8), "0");
    EXPECT_EQ(PlaceText(table, 9), "10)  ");
    EXPECT_EQ(PlaceText(table, 10), "");
    EXPECT_EQ(ScoreText(table, -1), "");
}

}  // namespace
