#include "tools/bot/WordPlayer.h"

#include <array>
#include <cmath>
#include <string>

#include "rules/Game.h"
#include "rules/Geometry.h"
#include "rules/Keys.h"
#include "rules/Scoring.h"
#include "tools/bot/WordIndex.h"

namespace {

using Geometry::kColumns;
using Geometry::kLastWordColumn;
using Geometry::kLastWordRow;

constexpr int32_t kLastRowIntoDiscard = 3;
constexpr int32_t kFallPerFrame = 2;
constexpr int32_t kShortestWord = 3;
constexpr int32_t kLongestWord = 7;
constexpr int32_t kMostRunLetters = 3;  // the top of a column that a word down may start with

// Weights of a column's value; a word outweighs everything else.
constexpr double kWordBonus = 100000.0;
constexpr double kPerLetterTaken = 1000.0;
constexpr double kPerLikelyWord = 20.0;  // times the log of the words a run could grow into
constexpr double kDeadRun = 40.0;        // a run of letters no word holds
constexpr double kPerFilledCell = 3.0;
constexpr double kPerHighRow = 60.0;  // each row of a stack above row 5
constexpr int32_t kHighRow = 5;
constexpr double kColumnZero = 100000.0;
constexpr double kColumnOne = 200.0;
constexpr double kDiscard = -150.0;  // a letter few words hold goes to column 7

int32_t CellX(int32_t column) {
    return column == Geometry::kDiscardColumn ? Geometry::kDiscardX : Geometry::ColumnX(column);
}

// The row a ball falling down the column comes to rest in: above the highest ball.
int32_t LandingRow(const Board& board, int32_t column) {
    for (int32_t row = 0; row <= kLastWordRow; ++row) {
        if (board.Occupied(column, row)) {
            return row - 1;
        }
    }
    return kLastWordRow;
}

using Letters = std::array<std::array<char, Geometry::kRows>, kColumns>;

std::string Across(const Letters& letters, int32_t first, int32_t last, int32_t row) {
    std::string run;
    for (int32_t column = first; column <= last; ++column) {
        run.push_back(letters[column][row]);
    }
    return run;
}

}  // namespace

void WordPlayer::AfterTurn(const Game& game, const TurnReport& report, std::vector<int16_t>& keys) {
    if (!report.frameRan) {
        return;  // nothing moved: the keys of the last frame still wait
    }
    const GameState& state = game.State();
    const int16_t active = state.activeBall;
    if (state.paused || state.gameOver || state.dropNow || active < 0) {
        return;
    }
    const Ball& ball = state.balls[active];
    if (!ball.made || ball.state != Ball::kLive || ball.x <= Geometry::kOverBoardX) {
        return;
    }
    const int32_t row = Geometry::BallRow(ball.y);
    const int32_t column = Geometry::BallColumn(ball.x);
    if (row >= 0 && row < Geometry::kRows && state.board.Occupied(column, row) &&
        state.board.BallAt(column, row) == active) {
        return;  // it rests already and leaves the queue in the next frame
    }
    bool refused = false;
    if (active != planned_) {
        planned_ = active;
        target_ = ChooseColumn(state, ball);
    } else {
        refused = stepAsked_ && ball.x == xAtStep_;  // the board refused the step
    }
    stepAsked_ = false;
    if (refused || ball.x == CellX(target_)) {
        keys.push_back(Keys::kDown);
        return;
    }
    keys.push_back(ball.x < CellX(target_) ? Keys::kRight : Keys::kLeft);
    stepAsked_ = true;
    xAtStep_ = ball.x;
}

int32_t WordPlayer::ChooseColumn(const GameState& state, const Ball& ball) const {
    const int32_t here = Geometry::BallColumn(ball.x);
    int32_t best = here;
    double bestValue = -1e18;
    for (int32_t column = 0; column < kColumns; ++column) {
        // Every column on the way (and the target) must be free below the ball's row when
        // the ball gets there, a step a frame.
        const int32_t steps = std::abs(column - here);
        const int32_t step = column > here ? 1 : -1;
        bool reachable = true;
        for (int32_t k = 1; k <= steps && reachable; ++k) {
            const int32_t passed = here + step * k;
            const int32_t rowThen = Geometry::BallRow(ball.y + kFallPerFrame * (k + 1));
            if (LandingRow(state.board, passed) < rowThen + 1) {
                reachable = false;
            }
            if (passed == Geometry::kDiscardColumn && rowThen > kLastRowIntoDiscard) {
                reachable = false;
            }
        }
        if (!reachable) {
            continue;
        }
        const int32_t row = LandingRow(state.board, column);
        const double value =
            column == Geometry::kDiscardColumn
                ? kDiscard -
                      kPerLikelyWord * std::log1p(index_.Containing(std::string(1, ball.letter)))
                : Value(state, column, row, ball.letter);
        if (value > bestValue) {
            bestValue = value;
            best = column;
        }
    }
    return best;
}

double WordPlayer::Value(const GameState& state, int32_t column, int32_t row, char letter) const {
    if (row < 0) {
        return -1e9;  // a full column
    }
    Letters letters{};
    for (int32_t c = 0; c < kColumns; ++c) {
        for (int32_t r = 0; r < Geometry::kRows; ++r) {
            letters[c][r] = state.board.Letter(c, r);
        }
    }
    letters[column][row] = letter;

    // Words it makes: across through its cell, down from it.
    double words = 0.0;
    for (int32_t length = kShortestWord; length <= kLongestWord; ++length) {
        for (int32_t first = std::max(0, column - length + 1);
             first <= column && first + length - 1 <= kLastWordColumn; ++first) {
            const std::string run = Across(letters, first, first + length - 1, row);
            if (run.find(Board::kEmpty) == std::string::npos && index_.IsWord(run)) {
                words += kPerLetterTaken * length + WordValue(run);
            }
        }
        if (row + length - 1 <= kLastWordRow) {
            std::string run;
            for (int32_t r = row; r < row + length; ++r) {
                run.push_back(letters[column][r]);
            }
            if (run.find(Board::kEmpty) == std::string::npos && index_.IsWord(run)) {
                words += kPerLetterTaken * length + WordValue(run);
            }
        }
    }
    double value = words > 0.0 ? kWordBonus + words : 0.0;

    // Otherwise how likely the runs it joins are to grow into words.
    int32_t first = column;
    int32_t last = column;
    while (first > 0 && letters[first - 1][row] != Board::kEmpty) {
        --first;
    }
    while (last < kLastWordColumn && letters[last + 1][row] != Board::kEmpty) {
        ++last;
    }
    std::string down;
    for (int32_t r = row; r <= kLastWordRow && letters[column][r] != Board::kEmpty &&
                          static_cast<int32_t>(down.size()) < kMostRunLetters;
         ++r) {
        down.push_back(letters[column][r]);
    }
    for (const std::string& run : {Across(letters, first, last, row), down}) {
        if (run.size() < 2) {
            continue;
        }
        const int32_t holding = index_.Containing(run);
        value += holding == 0 ? -kDeadRun : kPerLikelyWord * std::log1p(holding);
    }

    value -= kPerFilledCell * (kLastWordRow - row);
    if (row < kHighRow) {
        value -= kPerHighRow * (kHighRow - row);
    }
    if (column == 0) {
        value -= kColumnZero;
    } else if (column == 1) {
        value -= kColumnOne;
    }
    return value;
}
