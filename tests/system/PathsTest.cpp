/*
 * Tests where the game's files go. ProgramFolder defaults to the test executable's own folder and
 * can be overridden, with trailing separators dropped except the root's. Outside Windows, with
 * XDG_DATA_HOME pointed at a scratch folder, the board dump lands in a folder only the owner may
 * use, and links planted there are not followed. AppendToLog appends, creates a missing file, and
 * fails when its folder is missing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "system/DataPaths.h"
#include "system/LogFile.h"
#include "system/ProgramFolder.h"
#include "system/SafeFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, DefaultsToTheExecutablesFolderWithoutSeparator) {
    std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_NE(folder.back(), '\\');
    EXPECT_TRUE(fs::is_directory(folder));
    // This test's own executable lives there.
    bool found = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Comparing the stem matches the executable with or without an extension.
        found = found || entry.path().stem() == "system_tests";
    }
    EXPECT_TRUE(found) << folder;
}

TEST(ProgramFolder, OverrideReplacesItAndDropsTrailingSeparators) {
    std::string original = ProgramFolder();
    SetProgramFolder(WT_TEST_FIXTURES);
    EXPECT_EQ(ProgramFolder(), WT_TEST_FIXTURES);
    // Both trailing separators are dropped, not just one.
    SetProgramFolder(std::string(WT_TEST_FIXTURES) + "//");
    EXPECT_EQ(ProgramFolder(), WT_TEST_FIXTURES);
    SetProgramFolder("/");
    EXPECT_EQ(ProgramFolder(), "/");  // the root keeps its only separator
    // Put back so that later tests in the same program see the default.
    SetProgramFolder(original);
    EXPECT_EQ(ProgramFolder(), original);
}

TEST(DataPaths, JumpLogSitsInTheGivenFolder) {
    EXPECT_EQ(fs::path(DataPaths::JumpLogPath("somewhere")),
              fs::path("somewhere") / "testjump.txt");
}

#ifndef _WIN32
// The player's own data folder, pointed elsewhere for the test through XDG_DATA_HOME.
class PrivateDataFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_DATA_HOME");
        // nullopt records that the variable was unset, so TearDown unsets it rather than setting
        // it empty.
        saved_ = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_DATA_HOME", home_.Path().c_str(), 1);
    }
    void TearDown() override {
        if (saved_) {
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }

    ScratchFolder home_;
    std::optional<std::string> saved_;
};

TEST_F(PrivateDataFolder, TheBoardDumpGoesToAFolderOnlyThePlayerCanWrite) {
    // With XDG_DATA_HOME set the fallback folder is not used; the dump path sits in the game's
    // folder under it.
    const fs::path dump = DataPaths::BoardDumpPath("fallback");
    EXPECT_EQ(dump, home_ / "Wordtumbler" / "TEMP.TXT");
    // Masking with perms::all compares only permission bits: exactly owner read, write and run,
    // nothing for group or others.
    EXPECT_EQ(fs::status(dump.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

// Links planted where the game writes its diagnostic files: the files are written, the
// links' targets are left as they were.
TEST_F(PrivateDataFolder, PlantedLinksAreNeverFollowed) {
    // Asked for first so that the folder exists before links are planted in it, as the test above
    // shows it does after this call.
    const fs::path folder = fs::path(DataPaths::BoardDumpPath("fallback")).parent_path();
    const fs::path victim = home_ / "victim.txt";
    WriteBytes(victim, "precious");
    fs::create_symlink(victim, folder / "TEMP.TXT");
    fs::create_symlink(victim, DataPaths::JumpLogPath(folder.string()));

    // The board dump is written anyway: the link is replaced by a real file, as checked below.
    EXPECT_TRUE(WriteFileSafely(DataPaths::BoardDumpPath("fallback"), "BOARD\r\n"));
    // The log refuses to append through the link and reports failure.
    EXPECT_FALSE(AppendToLog(DataPaths::JumpLogPath(folder.string()), "M--no jump\r\n"));

    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(folder / "TEMP.TXT"));
    EXPECT_EQ(ReadBytes(folder / "TEMP.TXT"), "BOARD\r\n");
}
#endif

TEST(LogFile, AppendsAndCreates) {
    ScratchFolder folder;
    const fs::path log = folder / "testjump.txt";
    EXPECT_TRUE(AppendToLog(log, "one\r\n"));
    EXPECT_TRUE(AppendToLog(log, "two\r\n"));
    EXPECT_EQ(ReadBytes(log), "one\r\ntwo\r\n");
    // A missing folder is not created, so the append fails.
    EXPECT_FALSE(AppendToLog(folder / "missing" / "testjump.txt", "x"));
}

}  // namespace
