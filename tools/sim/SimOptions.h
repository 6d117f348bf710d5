#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What one simulated run is asked to do, with its draws and keys already read.
struct SimOptions {
    std::string dataDir;
    int second = 0;
    int32_t until = 0;
    int32_t every = 1;
    std::vector<float> draws;
    // Keys by the Elapsed of the turn that hands them over; equal times keep file order.
    std::multimap<int32_t, int16_t> keys;
};

extern const char* const kSimUsage;

// Reads the command line (without the program name). On a bad argument or an unreadable
// draws or keys file, returns nothing and says why in error.
std::optional<SimOptions> ParseSimArgs(const std::vector<std::string>& args, std::string& error);

// The draws file: one real in [0, 1) per line, at least one. Returns false with a reason.
bool ReadDraws(const std::string& path, std::vector<float>& draws, std::string& error);
// The keys file: lines "MS CODE" in decimal; blank lines are skipped.
bool ReadKeys(const std::string& path, std::multimap<int32_t, int16_t>& keys, std::string& error);
