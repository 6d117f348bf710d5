#pragma once

// A program folder of its own for a test of the menu or the app: the program folder and
// the writable data folder both point at it, and it starts with a HIGHS.TXT of three
// known places (ACE 875, BO 500, TENTH -5 in tenth place).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "system/DataFolder.h"
#include "system/ProgramFolder.h"

// Ten places as the game writes them: a name line, then " 900 " and so on.
inline std::string HighsText(const std::vector<std::pair<std::string, int>>& places) {
    std::string text;
    for (const auto& [name, score] : places) {
        text += name + "\r\n" + (score < 0 ? "" : " ") + std::to_string(score) + " \r\n";
    }
    return text;
}

class MenuFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("wt-menu-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SetProgramFolder(folder.string());
        SetWritableDataFolder(folder);
        WriteHighs(HighsText({{"ACE", 875},
                              {"BO", 500},
                              {"", 0},
                              {"", 0},
                              {"", 0},
                              {"", 0},
                              {"", 0},
                              {"", 0},
                              {"", 0},
                              {"TENTH", -5}}));
    }
    void TearDown() override {
        SetWritableDataFolder({});
        std::filesystem::remove_all(folder);
    }

    void WriteHighs(const std::string& text) {
        std::ofstream(folder / "HIGHS.TXT", std::ios::binary) << text;
    }
    std::string ReadHighs() {
        std::ifstream in(folder / "HIGHS.TXT", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path folder;
};
