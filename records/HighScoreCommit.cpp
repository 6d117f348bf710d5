#include <iostream>

#include "records/HighScoreFile.h"
#include "records/HighScoreTable.h"
#include "system/FileLock.h"

namespace {

// The place the score takes, or -1. Kept on purpose: only places 1 to 9 are compared, so
// a score that beats only the tenth entry does not enter the table. A tie goes below the
// entry it ties (docs/QUIRKS.md, High scores).
int PlaceFor(const HighScoreTable& table, int32_t score) {
    for (int pos = 0; pos < HighScoreTable::kRowsShown; ++pos) {
        if (table.HighScores[pos] < score) {
            return pos;
        }
    }
    return -1;
}

void InsertAt(HighScoreTable& table, int pos, int32_t score) {
    for (int i = HighScoreTable::kPlaces - 1; i > pos; --i) {
        table.HighScores[i] = table.HighScores[i - 1];
        table.HighNames[i] = table.HighNames[i - 1];
    }
    table.HighScores[pos] = score;
    table.HighNames[pos] = table.PlayerName;
}

}  // namespace

bool CommitScore(HighScoreTable& table, int32_t score, const std::filesystem::path& file) {
    const FileLock lock = LockHighScoreFile(file);
    if (lock.Held()) {
        // Another copy of the game may have committed a score since the menu read the
        // file: the score goes into the table as the file holds it now.
        LoadHighScores(table, file);
    }
    int pos = PlaceFor(table, score);
    if (pos < 0) {
        return false;
    }
    InsertAt(table, pos, score);
    // The game goes on when the file cannot be written; the file already there stays
    // whole, and the menu, which reads the file back, shows what it holds.
    if (!SaveHighScores(table, file)) {
        std::cerr << "Wordtumbler: could not write the high-score file " << file.string()
                  << "; it keeps the table it held before this game.\n";
    }
    return true;
}
