#include <gtest/gtest.h>

#include <filesystem>

#include "system/DataPaths.h"
#include "system/ProgramFolder.h"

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
        found = found || entry.path().stem() == "system_tests";
    }
    EXPECT_TRUE(found) << folder;
}

TEST(ProgramFolder, OverrideReplacesItAndDropsTrailingSeparators) {
    std::string original = ProgramFolder();
    SetProgramFolder(WT_TEST_FIXTURES);
    EXPECT_EQ(ProgramFolder(), WT_TEST_FIXTURES);
    SetProgramFolder(std::string(WT_TEST_FIXTURES) + "//");
    EXPECT_EQ(ProgramFolder(), WT_TEST_FIXTURES);
    SetProgramFolder("/");
    EXPECT_EQ(ProgramFolder(), "/");  // the root keeps its only separator
    SetProgramFolder(original);
    EXPECT_EQ(ProgramFolder(), original);
}

TEST(DataPaths, JumpLogSitsInTheGivenFolder) {
    EXPECT_EQ(fs::path(DataPaths::JumpLogPath("somewhere")),
              fs::path("somewhere") / "testjump.txt");
}

TEST(DataPaths, BoardDumpGoesToTheFixedFileOrTheTemporaryFolder) {
    std::string path = DataPaths::BoardDumpPath("fallback");
#ifdef _WIN32
    EXPECT_EQ(path, "c:\\TEMP.TXT");
#else
    EXPECT_EQ(fs::path(path), fs::temp_directory_path() / "TEMP.TXT");
#endif
}

}  // namespace
