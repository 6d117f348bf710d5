#pragma once

#include <cstdint>
#include <string_view>

struct GameState;

// The value of a word: the sum of its letter values (E is worth 1, Q and Z 15) times a
// multiplier that doubles with every letter beyond three.
int16_t WordValue(std::string_view word);

// Credits one word to the game: its value to the score, one to the word count, and every
// tenth word brings the balls closer together.
void ScoreWord(GameState& state, std::string_view word);
