/*
 * Tests how the high-score file's folder is chosen. ChooseWritableFolder keeps the program folder
 * when it accepts new files; otherwise it asks its callback for a user data folder.
 * HighScoreFileIn then gives the file's path in the chosen folder and copies the program folder's
 * table there only when no copy exists yet. HighScoreFilePath combines these with the settings
 * made by SetProgramFolder and SetWritableDataFolder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/HighScoreLocation.h"
#include "records/HighScoreTable.h"
#include "system/DataFolder.h"
#include "system/ProgramFolder.h"
#include "tests/support/ScratchFolder.h"

namespace {

// A folder no one can write to, whoever runs the tests: its parent is a file.
std::filesystem::path UnwritableFolder(const ScratchFolder& temp) {
    // No one can create a path beneath a regular file, not even root, which permission bits alone
    // would not ensure.
    WriteBytes(temp / "plain-file", "");
    return temp / "plain-file" / "program";
}

TEST(ChooseWritableFolder, KeepsAWritableProgramFolder) {
    ScratchFolder program;
    bool asked = false;
    auto user = [&] {
        asked = true;
        return std::filesystem::path("/nowhere");
    };
    // A writable program folder is kept without calling the callback, and the write probe leaves
    // nothing behind in it.
    EXPECT_EQ(ChooseWritableFolder(program.Path(), user), program.Path());
    EXPECT_FALSE(asked);
    EXPECT_TRUE(std::filesystem::is_empty(program.Path()));
}

TEST(ChooseWritableFolder, MovesToTheUserDataFolderWhenTheProgramFolderIsClosed) {
    ScratchFolder temp;
    ScratchFolder user;
    EXPECT_EQ(ChooseWritableFolder(UnwritableFolder(temp), [&] { return user.Path(); }),
              user.Path());
}

TEST(ChooseWritableFolder, StaysInTheProgramFolderWhenThereIsNoUserDataFolder) {
    ScratchFolder temp;
    std::filesystem::path program = UnwritableFolder(temp);
    // An empty path from the callback means there is no user data folder, so the unwritable
    // program folder is kept.
    EXPECT_EQ(ChooseWritableFolder(program, [] { return std::filesystem::path(); }), program);
}

// The probe must neither overwrite nor delete a file that already has its name, and a missing
// folder reports false.
TEST(FolderAcceptsNewFiles, LeavesAnExistingFileOfTheProbesNameAlone) {
    ScratchFolder folder;
    WriteBytes(folder / "wordtumbler-write-probe.tmp", "mine");
    EXPECT_TRUE(FolderAcceptsNewFiles(folder.Path()));
    EXPECT_EQ(ReadBytes(folder / "wordtumbler-write-probe.tmp"), "mine");
    EXPECT_FALSE(FolderAcceptsNewFiles(folder / "missing"));
}

TEST(HighScoreFileIn, AWritableProgramFolderKeepsTheFile) {
    ScratchFolder program;
    WriteBytes(program / "HIGHS.TXT", "ACE\r\n 875 \r\n");
    EXPECT_EQ(HighScoreFileIn(program.Path(), program.Path()), program / "HIGHS.TXT");
    // The path is joined to the folder exactly as given, "." included, without being normalized.
    EXPECT_EQ(HighScoreFileIn(program.Path(), program.Path() / "."),
              program.Path() / "." / "HIGHS.TXT");
}

TEST(HighScoreFileIn, TheUserDataFolderStartsFromACopy) {
    ScratchFolder program;
    ScratchFolder user;
    WriteBytes(program / "HIGHS.TXT", "ACE\r\n 875 \r\n");
    std::filesystem::path file = HighScoreFileIn(program.Path(), user.Path());
    EXPECT_EQ(file, user / "HIGHS.TXT");
    EXPECT_EQ(ReadBytes(file), "ACE\r\n 875 \r\n");

    // Once there, the user's own table is never replaced by the program folder's.
    WriteBytes(file, "MINE\r\n 900 \r\n");
    // A second call finds the user's copy already there and leaves it untouched.
    HighScoreFileIn(program.Path(), user.Path());
    EXPECT_EQ(ReadBytes(file), "MINE\r\n 900 \r\n");
}

TEST(HighScoreFileIn, NothingToCopyMeansNoFileYet) {
    ScratchFolder program;
    ScratchFolder user;
    EXPECT_EQ(HighScoreFileIn(program.Path(), user.Path()), user / "HIGHS.TXT");
    // Without a table in the program folder, the path is returned but no file is created.
    EXPECT_FALSE(std::filesystem::exists(user / "HIGHS.TXT"));
}

TEST(HighScoreFileIn, AReadOnlyProgramFolderMovesTheTableToTheUserDataFolder) {
    ScratchFolder program;
    ScratchFolder user;
    WriteBytes(program / "HIGHS.TXT", "ACE\r\n 875 \r\n");
    std::filesystem::permissions(
        program.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Skipped when the permission bits do not bind this user, as for root.
    if (FolderAcceptsNewFiles(program.Path())) {
        GTEST_SKIP() << "permissions do not bind this user (running as root)";
    }
    std::filesystem::path folder =
        ChooseWritableFolder(program.Path(), [&] { return user.Path(); });
    ASSERT_EQ(folder, user.Path());
    std::filesystem::path file = HighScoreFileIn(program.Path(), folder);
    EXPECT_EQ(file, user / "HIGHS.TXT");

    HighScoreTable table;
    LoadHighScores(table, file);
    table.PlayerName = "NEW";
    // The commit goes to the user's copy; the program folder's file stays as it was.
    CommitScore(table, 900, file);
    EXPECT_EQ(ReadBytes(program / "HIGHS.TXT"), "ACE\r\n 875 \r\n");
    HighScoreTable back;
    LoadHighScores(back, HighScoreFileIn(program.Path(), folder));
    // Reloading through HighScoreFileIn shows the committed 900 above the copied 875.
    EXPECT_EQ(PlaceText(back, 0), "1)  NEW");
    EXPECT_EQ(PlaceText(back, 1), "2)  ACE");
}

TEST(HighScoreFileIn, ShowsTheProgramFoldersTableWhenNoCopyCanBeMade) {
    ScratchFolder program;
    ScratchFolder temp;
    WriteBytes(program / "HIGHS.TXT", "ACE\r\n 875 \r\n");
    // When no copy can be made, the program folder's own file is returned so its table can still
    // be shown.
    EXPECT_EQ(HighScoreFileIn(program.Path(), UnwritableFolder(temp)), program / "HIGHS.TXT");
}

TEST(HighScoreFilePath, FollowsTheProgramAndDataFolders) {
    ScratchFolder program;
    ScratchFolder user;
    WriteBytes(program / "HIGHS.TXT", "ACE\r\n 875 \r\n");
    SetProgramFolder(program.Path().string());

    // An empty data folder falls back to the program folder.
    SetWritableDataFolder({});
    EXPECT_EQ(WritableDataFolder(), program.Path());
    EXPECT_EQ(HighScoreFilePath(), program / "HIGHS.TXT");

    SetWritableDataFolder(user.Path());
    std::filesystem::path file = HighScoreFilePath();
    EXPECT_EQ(file, user / "HIGHS.TXT");
    HighScoreTable table;
    LoadHighScores(table, file);
    EXPECT_EQ(PlaceText(table, 0), "1)  ACE");
    EXPECT_EQ(table.HighScores[0], 875);

    // The data folder setting is shared state, so it is cleared again for the tests that follow.
    SetWritableDataFolder({});
}

}  // namespace
