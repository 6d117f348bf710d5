#include <algorithm>
#include <chrono>
#include <string>

#include "records/HighScoreFile.h"
#include "records/HighScoreTable.h"
#include "system/FileLock.h"
#include "system/SafeFile.h"

namespace {

// A name is one line of the file. A carriage return inside it would end the line early
// and shift every place below it by one line, so it is written as a blank.
std::string NameLine(const std::string& name) {
    std::string line = name;
    std::replace(line.begin(), line.end(), '\r', ' ');
    return line;
}

}  // namespace

std::string ScoreLine(int32_t score) {
    std::string digits = std::to_string(score);
    return score >= 0 ? " " + digits + " " : digits + " ";
}

std::string HighScoreFileText(const HighScoreTable& table) {
    std::string text;
    for (int i = 0; i < HighScoreTable::kPlaces; ++i) {
        text += NameLine(table.HighNames[i]) + "\r\n";
        text += ScoreLine(table.HighScores[i]) + "\r\n";
    }
    return text;
}

bool SaveHighScores(const HighScoreTable& table, const std::filesystem::path& file) {
    return WriteFileSafely(file, HighScoreFileText(table));
}

FileLock LockHighScoreFile(const std::filesystem::path& file) {
    // The lock is held for one read and one small write; a copy of the game that holds it
    // far longer is stuck, and waiting on it would hang this one too.
    constexpr std::chrono::milliseconds kPatience(5000);
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    return FileLock(lockFile, kPatience);
}
