#pragma once

#include <array>
#include <cstdint>

#include "rules/Geometry.h"

// The board of resting letters, indexed (column, row), and the slot of the ball resting
// in each cell. A cell is occupied exactly when it holds a letter: slot 0 is a real slot.
class Board final {
  public:
    static constexpr char kEmpty = '\0';

    char Letter(int32_t column, int32_t row) const { return letters_[column][row]; }
    int16_t BallAt(int32_t column, int32_t row) const { return balls_[column][row]; }
    // Reads outside the board find an empty cell: a ball pulled over the board above row
    // 0 has no row to look at.
    bool Occupied(int32_t column, int32_t row) const {
        if (column < 0 || column >= Geometry::kColumns || row < 0 || row >= Geometry::kRows) {
            return false;
        }
        return letters_[column][row] != kEmpty;
    }
    void Put(int32_t column, int32_t row, char letter, int16_t slot) {
        letters_[column][row] = letter;
        balls_[column][row] = slot;
    }
    void Clear(int32_t column, int32_t row) { Put(column, row, kEmpty, 0); }

  private:
    std::array<std::array<char, Geometry::kRows>, Geometry::kColumns> letters_{};
    std::array<std::array<int16_t, Geometry::kRows>, Geometry::kColumns> balls_{};
};
