// Copies of the game sharing one folder commit their scores at the same moment. Each copy
// is a process of its own, as in play; fork() stands in for starting the game twice, so
// these tests run where there is fork() (not on Windows).
#ifndef _WIN32

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "records/HighScoreTable.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr int kRounds = 40;
constexpr int kScoresEach = 4;

// The child's side: reads the table as the menu does, waits for the start signal on
// startFd, then commits kScoresEach scores (firstScore, firstScore + 2, ...) under name.
// Exits 0 when every one entered the table.
[[noreturn]] void CommitScores(int startFd, const std::filesystem::path& file,
                               const std::string& name, int32_t firstScore) {
    HighScoreTable table;
    LoadHighScores(table, file);
    table.PlayerName = name;
    char go = 0;
    if (read(startFd, &go, 1) != 1) {
        _exit(2);
    }
    for (int k = 0; k < kScoresEach; ++k) {
        if (!CommitScore(table, firstScore + 2 * k, file)) {
            _exit(1);
        }
    }
    _exit(0);
}

TEST(CommitScore, TwoCopiesOfTheGameCommittingAtOnceLoseNoScore) {
    const std::array<std::string, 2> names = {"ODD", "EVEN"};
    for (int round = 0; round < kRounds; ++round) {
        ScratchFolder folder;
        const std::filesystem::path file = folder / "HIGHS.TXT";
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::array<pid_t, 2> writers{};
        for (int w = 0; w < 2; ++w) {
            writers[w] = fork();
            ASSERT_GE(writers[w], 0);
            if (writers[w] == 0) {
                close(start[1]);
                CommitScores(start[0], file, names[w], 11 + w);
            }
        }
        close(start[0]);
        ASSERT_EQ(write(start[1], "go", 2), 2);
        close(start[1]);
        for (pid_t writer : writers) {
            int status = -1;
            ASSERT_EQ(waitpid(writer, &status, 0), writer);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }

        HighScoreTable table;
        LoadHighScores(table, file);
        // Both copies' eight scores, 18 down to 11, each under its own player's name.
        for (int i = 0; i < 2 * kScoresEach; ++i) {
            const int32_t score = 18 - i;
            ASSERT_EQ(table.HighScores[i], score) << "round " << round << ", place " << i + 1;
            ASSERT_EQ(table.HighNames[i], names[score % 2 == 0 ? 1 : 0]) << "round " << round;
        }
        ASSERT_EQ(table.HighScores[2 * kScoresEach], 0);
    }
}

}  // namespace

#endif
