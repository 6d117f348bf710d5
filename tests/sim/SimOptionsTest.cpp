// The simulator's command line and its draws and keys files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/sim/SimOptions.h"

namespace {

// Each test gets its own temporary folder, named from the run's random seed and the test name, and
// TearDown removes it with its files.
class SimOptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("wt-simopts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Written in binary so that "\r\n" reaches the parser as given. Returns the file's full path
    // for use as an option value.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }

    std::filesystem::path dir_;
};

TEST_F(SimOptionsTest, ReadsEveryOptionAndTheFiles) {
    // Mixes CRLF and LF endings with a blank line; the blank line yields no draw, leaving three
    // draws.
    const std::string rnd = Write("rnd.txt", "0.5\r\n0.25\n\n0\n");
    const std::string keys = Write("keys.txt", "100 39\n50 40\n100 37\n");
    std::string error;
    auto options = ParseSimArgs({"--data", "dir", "--rnd", rnd, "--second", "59", "--until", "9000",
                                 "--keys", keys, "--every", "4"},
                                error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->dataDir, "dir");
    EXPECT_EQ(options->second, 59);
    EXPECT_EQ(options->until, 9000);
    EXPECT_EQ(options->every, 4);
    EXPECT_EQ(options->draws, (std::vector<float>{0.5f, 0.25f, 0.0f}));
    std::vector<std::pair<int32_t, int16_t>> keyList(options->keys.begin(), options->keys.end());
    // Keys are time and key-code pairs that come back ordered by time. Equal times keep their file
    // order, so 100 39 stays before 100 37.
    EXPECT_EQ(keyList, (std::vector<std::pair<int32_t, int16_t>>{{50, 40}, {100, 39}, {100, 37}}));
}

// Each case must be refused and leave a non-empty error. A draw of exactly 1, a file with only a
// blank line, and a key line with a single number all count as bad files.
TEST_F(SimOptionsTest, RefusesBadArgumentsAndFiles) {
    const std::string rnd = Write("rnd.txt", "0.5\n");
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"no until", {"--data", "d", "--rnd", rnd, "--second", "0"}},
        {"second out of range", {"--data", "d", "--rnd", rnd, "--second", "60", "--until", "1"}},
        {"until not a number", {"--data", "d", "--rnd", rnd, "--second", "0", "--until", "1x"}},
        {"every zero",
         {"--data", "d", "--rnd", rnd, "--second", "0", "--until", "1", "--every", "0"}},
        {"unknown option",
         {"--data", "d", "--rnd", rnd, "--second", "0", "--until", "1", "-x", "1"}},
        {"value missing", {"--data", "d", "--rnd", rnd, "--second", "0", "--until"}},
        {"missing draws file",
         {"--data", "d", "--rnd", (dir_ / "none.txt").string(), "--second", "0", "--until", "1"}},
        {"draw of 1",
         {"--data", "d", "--rnd", Write("one.txt", "1\n"), "--second", "0", "--until", "1"}},
        {"no draws",
         {"--data", "d", "--rnd", Write("empty.txt", "\n"), "--second", "0", "--until", "1"}},
        {"bad key line",
         {"--data", "d", "--rnd", rnd, "--second", "0", "--until", "1", "--keys",
          Write("k.txt", "100\n")}},
    };
    for (const auto& [name, args] : cases) {
        std::string error;
        EXPECT_FALSE(ParseSimArgs(args, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

}  // namespace
