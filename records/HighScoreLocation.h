#pragma once

#include <filesystem>

// Where the high-score file lives, given the program folder and the folder the game
// writes to (system/DataFolder.h). When these differ, the file in the writable folder
// starts as a copy of the program folder's file, if there is one, so that the table of
// an install carries over. HighScoreFilePath() (HighScoreTable.h) applies this to the
// running program.
std::filesystem::path HighScoreFileIn(const std::filesystem::path& programFolder,
                                      const std::filesystem::path& writableFolder);
