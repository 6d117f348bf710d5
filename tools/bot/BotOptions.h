#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What one run of the bot is asked to do.
struct BotOptions {
    std::string dataDir;  // holds dictionaryout.txt
    int64_t games = 100;
    uint32_t seed = 1;  // game i plays with seed + i
    // Game i is played by players[i % size]; "name:N" in the list stands for N entries.
    std::vector<std::string> players = {"word", "random", "idle", "pause", "drop"};
    double minutes = 30.0;  // of game time at most, per game
    bool quiet = false;     // no line per game
};

extern const char* const kBotUsage;

// Reads the command line (without the program name); on a bad argument returns nothing
// and says why in error.
std::optional<BotOptions> ParseBotArgs(const std::vector<std::string>& args, std::string& error);
