#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// The ten-place high-score table, index 0 first place, and the name typed at the title
// menu's prompt. The app keeps one for the whole run of the program.
struct HighScoreTable {
    static constexpr int kPlaces = 10;
    static constexpr int kRowsShown = 9;

    std::string PlayerName;
    std::array<std::string, kPlaces> HighNames;
    std::array<int32_t, kPlaces> HighScores{};
};

// Reads the high-score file into the table, leniently, ignoring every error (a missing
// or short file is not an error: see the reader). A name that is not valid UTF-8 is read
// in the Windows 8-bit character set and turned into UTF-8, then cut to its first 255
// characters (kLongestNameRead, HighScoreFile.h); PlayerName is left alone. However long a
// line of the file, reading it takes time in step with its length and holds at most
// kLongestLineKept bytes of it (records/CrLineReader.h).
void LoadHighScores(HighScoreTable& table, const std::filesystem::path& file);

// Commits a finished game's score under table.PlayerName. Holding the file's lock
// (LockHighScoreFile, HighScoreFile.h), it reads the table from the file again, places the
// score in it and rewrites the file (safely: a new file, flushed, renamed over the file
// already there) only when the table changed. Where the lock cannot be taken it places the
// score in the table as it is and writes as well as it can. Returns true when the table
// changed, even if the file could not be written (the file already there then stays as
// it was).
bool CommitScore(HighScoreTable& table, int32_t score, const std::filesystem::path& file);

// What the title menu shows for place index i (0 to 8): "1)  NAME" and "875".
std::string PlaceText(const HighScoreTable& table, int i);
std::string ScoreText(const HighScoreTable& table, int i);

// Where "HIGHS.TXT" lives: the program folder, or where that cannot be written, the
// user's data folder for the game.
std::filesystem::path HighScoreFilePath();
