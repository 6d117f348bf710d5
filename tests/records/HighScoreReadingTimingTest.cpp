// Reading a damaged high-score file takes time in step with its size. Timed, so it runs
// under the label "timing", alone, and outside the sanitizer pass.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "records/HighScoreFile.h"
#include "records/HighScoreTable.h"
#include "tests/support/ScratchFolder.h"

namespace {

TEST(HighScoreReadingTiming, ATwentyMegabyteNameLineReadsWellUnderASecond) {
    ScratchFolder folder;
    WriteBytes(folder / "HIGHS.TXT", std::string(20u << 20, 'A') + "\r\n 875 \r\n");
    HighScoreTable table;

    const auto start = std::chrono::steady_clock::now();
    LoadHighScores(table, folder / "HIGHS.TXT");
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(table.HighNames[0].size(), kLongestNameRead);
    EXPECT_EQ(table.HighScores[0], 875);
    EXPECT_LT(elapsed, std::chrono::seconds(1));
}

}  // namespace
