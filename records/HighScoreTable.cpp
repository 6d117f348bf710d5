/*
 * Builds the title menu's text for one table place; an index outside 0 to 9 gives an empty string
 * rather than reading past the arrays.
 */
#include "records/HighScoreTable.h"

#include <string>

namespace {

bool IsPlace(int i) {
    return i >= 0 && i < HighScoreTable::kPlaces;
}

}  // namespace

std::string PlaceText(const HighScoreTable& table, int i) {
    if (!IsPlace(i)) {
        return {};
    }
    return std::to_string(i + 1) + ")  " + table.HighNames[i];
}

std::string ScoreText(const HighScoreTable& table, int i) {
    if (!IsPlace(i)) {
        return {};
    }
    return std::to_string(table.HighScores[i]);
}
