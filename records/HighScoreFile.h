#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct HighScoreTable;

// The high-score file: 20 lines, each ended by CR LF; for each place from 1 to 10 a name
// line (the name as stored, UTF-8) and a score line (" 875 " for a score of 0 or more,
// "-5 " for a negative one). LoadHighScores (HighScoreTable.h) reads it back.
inline constexpr char kHighScoreFileName[] = "HIGHS.TXT";

// The file's contents for the table, byte for byte.
std::string HighScoreFileText(const HighScoreTable& table);

// A score line: " 875 " or "-5 ", without the line end.
std::string ScoreLine(int32_t score);

// Writes the table to file safely (a new file renamed over the file already there).
// Returns false, leaving the file already there as it was, when it cannot be written.
bool SaveHighScores(const HighScoreTable& table, const std::filesystem::path& file);
