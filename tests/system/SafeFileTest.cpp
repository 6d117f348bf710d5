/*
 * Tests WriteFileSafely, which writes to a side file named by SafeFileTempPath and renames it over
 * the target. A successful write leaves only the target; a failed rename removes the side file;
 * outside Windows a link found at the side file's name is not written through.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "system/SafeFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(WriteFileSafely, ReplacesTheFileAndLeavesNothingElseBehind) {
    ScratchFolder folder;
    const fs::path file = folder / "table.txt";
    WriteBytes(file, "old contents");
    ASSERT_TRUE(WriteFileSafely(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    // Counting the entries shows the side file did not stay behind.
    int entries = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename(), "table.txt");
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(WriteFileSafely, AFailedRenameRemovesTheNewFile) {
    ScratchFolder folder;
    // A folder with something in it cannot be renamed over.
    const fs::path file = folder / "table.txt";
    // A non-empty folder at the target's name makes the rename fail.
    fs::create_directory(file);
    WriteBytes(file / "inside", "kept");
    EXPECT_FALSE(WriteFileSafely(file, "new"));
    EXPECT_EQ(ReadBytes(file / "inside"), "kept");
    EXPECT_FALSE(fs::exists(SafeFileTempPath(file)));
}

#ifndef _WIN32
TEST(SafeFileTempPath, CarriesTheProcessNumber) {
    // For dir/HIGHS.TXT in process 1234 the side file is dir/HIGHS.TXT.1234.new.
    EXPECT_EQ(SafeFileTempPath(fs::path("dir") / "HIGHS.TXT"),
              fs::path("dir") / ("HIGHS.TXT." + std::to_string(getpid()) + ".new"));
}

TEST(WriteFileSafely, NeverWritesThroughALinkLeftAtTheNewFilesName) {
    ScratchFolder folder;
    const fs::path file = folder / "table.txt";
    const fs::path elsewhere = folder / "elsewhere.txt";
    WriteBytes(file, "old");
    WriteBytes(elsewhere, "not to be touched");
    // The link sits at the side file's name before the write begins.
    fs::create_symlink(elsewhere, SafeFileTempPath(file));

    ASSERT_TRUE(WriteFileSafely(file, "new"));
    EXPECT_EQ(ReadBytes(elsewhere), "not to be touched");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadBytes(file), "new");
    // symlink_status looks at the name itself, so even a link pointing nowhere would count;
    // nothing is left there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(SafeFileTempPath(file))));
}
#endif

}  // namespace
