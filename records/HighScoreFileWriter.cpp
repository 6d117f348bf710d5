#include <algorithm>
#include <string>

#include "records/HighScoreFile.h"
#include "records/HighScoreTable.h"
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
