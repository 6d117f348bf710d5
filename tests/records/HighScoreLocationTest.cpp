#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "records/HighScoreLocation.h"
#include "records/HighScoreTable.h"
#include "system/DataFolder.h"
#include "system/ProgramFolder.h"

namespace {

// A folder no one can write to, whoever runs the tests: its parent is a file.
std::filesystem::path UnwritableFolder(const TempFolder& temp) {
    WriteBytes(temp / "plain-file", "");
    return temp / "plain-file" / "program";
}

TEST(ChooseWritableFolder, KeepsAWritableProgramFolder) {
    TempFolder program;
    bool asked = false;
    auto user = [&] {
        asked = true;
        return std::filesystem::path("/nowhere");
    };
    EXPECT_EQ(ChooseWritableFolder(program.path(), user), program.path());
    EXPECT_FALSE(asked);
    EXPECT_TRUE(std::filesystem::is_empty(program.path()));
}

TEST(ChooseWritableFolder, MovesToTheUserDataFolderWhenTheProgramFolderIsClosed) {
    TempFolder temp;
    TempFolder user;
    EXPECT_EQ(ChooseWritableFolder(UnwritableFolder(temp), [&] { return user.path(); }),
              user.path());
}

TEST(ChooseWritableFolder, StaysInTheProgramFolderWhenThereIsNoUserDataFolder) {
    TempFolder temp;
    std::filesystem::path program = UnwritableFolder(temp);
    EXPECT_EQ(ChooseWritableFolder(program, [] { return std::filesystem::path(); }), program);
}

TEST(FolderAcceptsNewFiles, LeavesAnExistingFileOfTheProbesNameAlone) {
    TempFolder folder;
    WriteBytes(folder / "wordtumbler-write-probe.tmp", "mine");
    EXPECT_TRUE(FolderAcceptsNewFiles(folder.path()));
    EXPECT_EQ(ReadBytes(folder / "wordtumbler-write-probe.tmp"), "mine");
    EXPECT_FALSE(FolderAcceptsNewFiles(folder / "missing"));
}

TEST(HighScoreFileIn, AWritableProgramFolderKeepsTheFile) {
    TempFolder program;
    WriteBytes(program / "HIGHS.TXT", "ACE\r\n 875 \r\n");
    EXPECT_EQ(HighScoreFileIn(program.path(), program.path()), program / "HIGHS.TXT");
    EXPECT_EQ(HighScoreFileIn(program.path(), program.path() / "."),
              program.path() / "." / "HIGHS.TXT");
}

TEST(HighScoreFileIn, TheUserDataFolderStartsFromACopy) {
    TempFolder program;
    TempFolder user;
    WriteBytes(program / "HIGHS.TXT", "ACE\r\n 875 \r\n");
    std::filesystem::path file = HighScoreFileIn(program.path(), user.path());
    EXPECT_EQ(file, user / "HIGHS.TXT");
    EXPECT_EQ(ReadBytes(file), "ACE\r\n 875 \r\n");

    // Once there, the user's own table is never replaced by the program folder's.
    WriteBytes(file, "MINE\r\n 900 \r\n");
    HighScoreFileIn(program.path(), user.path());
    EXPECT_EQ(ReadBytes(file), "MINE\r\n 900 \r\n");
}

TEST(HighScoreFileIn, NothingToCopyMeansNoFileYet) {
    TempFolder program;
    TempFolder user;
    EXPECT_EQ(HighScoreFileIn(program.path(), user.path()), user / "HIGHS.TXT");
    EXPECT_FALSE(std::filesystem::exists(user / "HIGHS.TXT"));
}

TEST(HighScoreFileIn, AReadOnlyProgramFolderMovesTheTableToTheUserDataFolder) {
    TempFolder program;
    TempFolder user;
    WriteBytes(program / "HIGHS.TXT", "ACE\r\n 875 \r\n");
    std::filesystem::permissions(
        program.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (FolderAcceptsNewFiles(program.path())) {
        GTEST_SKIP() << "permissions do not bind this user (running as root)";
    }
    std::filesystem::path folder =
        ChooseWritableFolder(program.path(), [&] { return user.path(); });
    ASSERT_EQ(folder, user.path());
    std::filesystem::path file = HighScoreFileIn(program.path(), folder);
    EXPECT_EQ(file, user / "HIGHS.TXT");

    HighScoreTable table;
    LoadHighScores(table, file);
    table.PlayerName = "NEW";
    CommitScore(table, 900, file);
    EXPECT_EQ(ReadBytes(program / "HIGHS.TXT"), "ACE\r\n 875 \r\n");
    HighScoreTable back;
    LoadHighScores(back, HighScoreFileIn(program.path(), folder));
    EXPECT_EQ(PlaceText(back, 0), "1)  NEW");
    EXPECT_EQ(PlaceText(back, 1), "2)  ACE");
}

TEST(HighScoreFileIn, ShowsTheProgramFoldersTableWhenNoCopyCanBeMade) {
    TempFolder program;
    TempFolder temp;
    WriteBytes(program / "HIGHS.TXT", "ACE\r\n 875 \r\n");
    EXPECT_EQ(HighScoreFileIn(program.path(), UnwritableFolder(temp)), program / "HIGHS.TXT");
}

TEST(HighScoreFilePath, FollowsTheProgramAndDataFolders) {
    TempFolder program;
    TempFolder user;
    WriteBytes(program / "HIGHS.TXT", "ACE\r\n 875 \r\n");
    SetProgramFolder(program.path().string());

    SetWritableDataFolder({});
    EXPECT_EQ(WritableDataFolder(), program.path());
    EXPECT_EQ(HighScoreFilePath(), program / "HIGHS.TXT");

    SetWritableDataFolder(user.path());
    std::filesystem::path file = HighScoreFilePath();
    EXPECT_EQ(file, user / "HIGHS.TXT");
    HighScoreTable table;
    LoadHighScores(table, file);
    EXPECT_EQ(PlaceText(table, 0), "1)  ACE");
    EXPECT_EQ(table.HighScores[0], 875);

    SetWritableDataFolder({});
}

}  // namespace
