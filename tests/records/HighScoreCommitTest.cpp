/*
 * Tests CommitScore, HighScoreFileText and SaveHighScores, which together place a new score in the
 * table and write HIGHS.TXT. Every test uses a fresh ScratchFolder. Tables come from TableOf,
 * which names each place after its score, so a test can tell where each entry moved. The tests
 * check the exact text the game writes and that it reads back as the same table. They also check
 * that a commit first takes in scores another copy wrote, and that a failed write leaves the old
 * file while keeping the new table in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "records/HighScoreFile.h"
#include "records/HighScoreTable.h"
#include "system/SafeFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Scores = std::array<int32_t, HighScoreTable::kPlaces>;

// Each name is "N" plus its score, so 700 is named "N700"; after a commit every moved name still
// shows which score it travelled with.
HighScoreTable TableOf(const Scores& scores) {
    HighScoreTable table;
    table.HighScores = scores;
    for (int i = 0; i < HighScoreTable::kPlaces; ++i) {
        table.HighNames[i] = "N" + std::to_string(scores[i]);
    }
    return table;
}

// Distinct descending scores fill every place, so each case has a single place the new score can
// take.
const Scores kDescending = {900, 800, 700, 600, 500, 400, 300, 200, 100, 50};

// The table as a file that reads back the same but is not what the game writes (no
// blanks around the scores), so that a rewrite of the file shows.
std::string LooseText(const HighScoreTable& table) {
    std::string text;
    for (int i = 0; i < HighScoreTable::kPlaces; ++i) {
        // Each place is a name line and then a score line, both ending in CR LF, with the score
        // written without blanks.
        text += table.HighNames[i] + "\r\n" + std::to_string(table.HighScores[i]) + "\r\n";
    }
    return text;
}

// One commit: the table before, the score played, the index it should take, and the scores
// expected after.
struct CommitCase {
    std::string what;
    Scores before;
    int32_t score;
    int place;  // index the score takes, or -1 when the table stays as it was
    Scores after;
};

// Lets gtest print a failing case by its description rather than by its bytes.
void PrintTo(const CommitCase& c, std::ostream* os) {
    *os << c.what;
}

class CommitScoreCases : public testing::TestWithParam<CommitCase> {};

// The file starts as loose text, so a rewrite is visible. changed must be true exactly when place
// >= 0, and an unchanged file must still hold the loose text byte for byte.
TEST_P(CommitScoreCases, PlacesTheScoreAndWritesOnlyOnChange) {
    const CommitCase& c = GetParam();
    ScratchFolder folder;
    std::filesystem::path file = folder / "HIGHS.TXT";
    HighScoreTable table = TableOf(c.before);
    const std::string before = LooseText(table);
    WriteBytes(file, before);
    // CommitScore writes this name into the place the new score takes.
    table.PlayerName = "NEW";

    bool changed = CommitScore(table, c.score, file);

    EXPECT_EQ(changed, c.place >= 0);
    EXPECT_EQ(table.HighScores, c.after);
    EXPECT_EQ(ReadBytes(file), c.place >= 0 ? HighScoreFileText(table) : before);
    if (c.place >= 0) {
        EXPECT_EQ(table.HighNames[c.place], "NEW");
    }
    // The places above keep their names; the ones below moved down with their scores.
    for (int i = 0; i < HighScoreTable::kPlaces; ++i) {
        // Every place except the new one must still pair its name with its own score; this shows
        // names moved down together with their scores.
        if (i != c.place) {
            EXPECT_EQ(table.HighNames[i], "N" + std::to_string(table.HighScores[i])) << i;
        }
    }
}

// With kDescending, 75 beats only the tenth score (50) and 100 ties the ninth; both leave the
// table as it was. 450 lands at index 5, between 500 and 400, and pushes 50 out. A tie goes below
// the equal score: 50 against {100, 50, ...} takes index 2. A tie against all zeros, or against
// all INT32_MIN, changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, CommitScoreCases,
    testing::Values(CommitCase{"BeatsOnlyTheTenthPlace", kDescending, 75, -1, kDescending},
                    CommitCase{"EqualsTheNinthPlace", kDescending, 100, -1, kDescending},
                    CommitCase{"TakesPlaceSixAndDropsTheTenth",
                               kDescending,
                               450,
                               5,
                               {900, 800, 700, 600, 500, 450, 400, 300, 200, 100}},
                    CommitCase{"TakesFirstPlace",
                               kDescending,
                               1000,
                               0,
                               {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}},
                    CommitCase{"TakesPlaceNineAndPushesItToTen",
                               kDescending,
                               150,
                               8,
                               {900, 800, 700, 600, 500, 400, 300, 200, 150, 100}},
                    CommitCase{"TieGoesBelow",
                               {100, 50, 0, 0, 0, 0, 0, 0, 0, 0},
                               50,
                               2,
                               {100, 50, 50, 0, 0, 0, 0, 0, 0, 0}},
                    CommitCase{"ZeroAgainstZeros", {}, 0, -1, {}},
                    CommitCase{"ZeroBeatsANegativeScore",
                               {10, 5, -3, -4, -5, -6, -7, -8, -9, -10},
                               0,
                               2,
                               {10, 5, 0, -3, -4, -5, -6, -7, -8, -9}},
                    CommitCase{"NegativeGameAgainstZeros", {}, -1, -1, {}},
                    CommitCase{"SmallestScoreAgainstTheSmallest",
                               {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
                                INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
                               INT32_MIN,
                               -1,
                               {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
                                INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}}),
    [](const testing::TestParamInfo<CommitCase>& instance) { return instance.param.what; });

// The expected text shows the format. Each name is written as it is. A score that is not negative
// gets a blank on each side (" 875 "), while a negative score gets one only after it ("-5 ").
TEST(HighScoreFileText, IsTwentyCrLfLinesWithBlankPaddedScores) {
    HighScoreTable table;
    table.HighNames[0] = "ACE";
    table.HighScores[0] = 875;
    table.HighNames[1] = "";
    table.HighScores[1] = -5;
    table.HighNames[2] = " Jos\xC3\xA9 ";
    table.HighScores[2] = INT32_MAX;
    table.HighScores[3] = INT32_MIN;
    std::string expected =
        "ACE\r\n 875 \r\n"
        "\r\n-5 \r\n"
        " Jos\xC3\xA9 \r\n 2147483647 \r\n"
        "\r\n-2147483648 \r\n";
    // Places left at their defaults have empty names and score 0.
    for (int i = 4; i < 10; ++i) {
        expected += "\r\n 0 \r\n";
    }
    EXPECT_EQ(HighScoreFileText(table), expected);
}

// The CR in the name is written as a blank, so the name stays on one line. The 12 bytes cover "A
// B\r\n", " 9 \r\n" and the empty name line of the second place.
TEST(HighScoreFileText, ACarriageReturnInANameCannotShiftThePlaces) {
    HighScoreTable table;
    table.HighNames[0] = "A\rB";
    table.HighScores[0] = 9;
    std::string text = HighScoreFileText(table);
    EXPECT_EQ(text.substr(0, 12), "A B\r\n 9 \r\n\r\n");

    ScratchFolder folder;
    WriteBytes(folder / "HIGHS.TXT", text);
    HighScoreTable back;
    LoadHighScores(back, folder / "HIGHS.TXT");
    EXPECT_EQ(back.HighNames[0], "A B");
    EXPECT_EQ(back.HighScores[0], 9);
    // The second place reading 0 shows the lines did not shift after the name.
    EXPECT_EQ(back.HighScores[1], 0);
}

// Each game is committed and then loaded into a fresh table, so every kind of name must survive a
// write and a read. Both "ACE" and "A,B \"q\"" score 875; the later one ties and goes below.
TEST(CommitScore, WhatItWritesReadsBackAsTheSameTable) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "HIGHS.TXT";
    HighScoreTable table;
    const std::vector<std::pair<std::string, int32_t>> games = {
        {"ACE", 875},          {" two  blanks ", 12}, {"", 300},    {"Jos\xC3\xA9", -4},
        {"\xE5\x90\x8D", 500}, {"Zo\xC3\xAB", 0},     {"x\ny", 40}, {"A,B \"q\"", 875}};
    for (const auto& [name, score] : games) {
        table.PlayerName = name;
        CommitScore(table, score, file);
        HighScoreTable back;
        LoadHighScores(back, file);
        EXPECT_EQ(back.HighNames, table.HighNames) << name;
        EXPECT_EQ(back.HighScores, table.HighScores) << name;
    }
    EXPECT_EQ(table.HighNames[0], "ACE");
    EXPECT_EQ(table.HighNames[1], "A,B \"q\"");
}

TEST(CommitScore, PlacesTheScoreInTheTableTheFileHoldsNow) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "HIGHS.TXT";
    HighScoreTable table = TableOf(kDescending);
    ASSERT_TRUE(SaveHighScores(table, file));
    // Another copy of the game commits a score after this one's menu read the file.
    HighScoreTable other = table;
    other.PlayerName = "OTHER";
    // The other copy changes only the file; table in memory still lacks the 1000.
    ASSERT_TRUE(CommitScore(other, 1000, file));

    table.PlayerName = "NEW";
    // 950 ends up second, after the 1000 from the file, so CommitScore places the score in the
    // table it reads from the file now, not in the stale one.
    EXPECT_TRUE(CommitScore(table, 950, file));

    const Scores expected = {1000, 950, 900, 800, 700, 600, 500, 400, 300, 200};
    EXPECT_EQ(table.HighScores, expected);
    EXPECT_EQ(table.HighNames[0], "OTHER");
    EXPECT_EQ(table.HighNames[1], "NEW");
    EXPECT_EQ(ReadBytes(file), HighScoreFileText(table));
    // The lock file stays; no new file is left behind.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // The sorted listing must hold only the table and its lock file, so the temporary file has
    // been renamed into place.
    EXPECT_EQ(names, (std::vector<std::string>{"HIGHS.TXT", "HIGHS.TXT.lock"}));
}

TEST(CommitScore, AFailedWriteKeepsTheOldFileAndTheNewTableInMemory) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "HIGHS.TXT";
    HighScoreTable table = TableOf(kDescending);
    ASSERT_TRUE(SaveHighScores(table, file));
    const std::string before = ReadBytes(file);
    // A folder standing where the new file goes makes the write fail.
    std::filesystem::create_directory(SafeFileTempPath(file));

    table.PlayerName = "LOST";
    // CommitScore returns true because the table changed, even though the write fails.
    EXPECT_TRUE(CommitScore(table, 5000, file));

    EXPECT_EQ(table.HighNames[0], "LOST");
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_TRUE(std::filesystem::is_directory(SafeFileTempPath(file)));
    HighScoreTable shown;
    LoadHighScores(shown, file);
    // Loading the file again shows the old table, since the new one never reached the disk.
    EXPECT_EQ(shown.HighScores, kDescending);
}

TEST(CommitScore, AFailedWriteIntoAMissingFolderCreatesNothing) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "gone" / "HIGHS.TXT";
    HighScoreTable table;
    // The table takes the 10, but the write does not create the missing folder.
    EXPECT_TRUE(CommitScore(table, 10, file));
    EXPECT_EQ(table.HighScores[0], 10);
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

// The new text must replace a longer old file completely and remove a leftover temporary file.
TEST(SaveHighScores, ReplacesTheOldFileAndALeftoverNewFile) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "HIGHS.TXT";
    WriteBytes(file, std::string(5000, 'x'));
    WriteBytes(SafeFileTempPath(file), "half a table from a crash");
    HighScoreTable table = TableOf(kDescending);
    ASSERT_TRUE(SaveHighScores(table, file));
    EXPECT_EQ(ReadBytes(file), HighScoreFileText(table));
    EXPECT_FALSE(std::filesystem::exists(SafeFileTempPath(file)));
}

TEST(SaveHighScores, AReadOnlyFolderKeepsTheOldFile) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "HIGHS.TXT";
    WriteBytes(file, "OLD\r\n 1 \r\n");
    // With only read and execute permission, no new entry can be created in the folder.
    std::filesystem::permissions(
        folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // If the probe file can be created anyway, the permission bits do not apply to this user and
    // the test cannot show anything.
    if (FILE* probe = std::fopen((folder / "probe").string().c_str(), "w")) {
        std::fclose(probe);
        GTEST_SKIP() << "permissions do not bind this user (running as root)";
    }
    EXPECT_FALSE(SaveHighScores(TableOf(kDescending), file));
    EXPECT_EQ(ReadBytes(file), "OLD\r\n 1 \r\n");
}

}  // namespace
