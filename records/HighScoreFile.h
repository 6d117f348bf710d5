#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

class FileLock;
struct HighScoreTable;

// The high-score file: 20 lines, each ended by CR LF; for each place from 1 to 10 a name
// line (the name as stored, UTF-8) and a score line (" 875 " for a score of 0 or more,
// "-5 " for a negative one). LoadHighScores (HighScoreTable.h) reads it back.
inline constexpr char kHighScoreFileName[] = "HIGHS.TXT";

// A name read from the file keeps at most this many characters (a longer one comes from
// a damaged or hand-made file; the menu has room for far fewer).
inline constexpr std::size_t kLongestNameRead = 255;

// Takes the lock on the high-score file: a FileLock (system/FileLock.h) on the lock file
// beside it, "HIGHS.TXT.lock", which stays in the folder for good. Whoever changes the
// file holds it from reading the table to renaming the new file into place, so that copies
// of the game sharing the folder never lose each other's scores. It waits a few seconds at
// most; a lock not held (Held() false: a missing or read-only folder, or another copy
// stuck) leaves the caller to write as well as it can without one.
FileLock LockHighScoreFile(const std::filesystem::path& file);

// The file's contents for the table, byte for byte.
std::string HighScoreFileText(const HighScoreTable& table);

// A score line: " 875 " or "-5 ", without the line end.
std::string ScoreLine(int32_t score);

// Writes the table to file safely (a new file renamed over the file already there).
// Returns false, leaving the file already there as it was, when it cannot be written.
bool SaveHighScores(const HighScoreTable& table, const std::filesystem::path& file);
