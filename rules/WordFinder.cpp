// Word detection: when a ball comes to rest, the runs of 7 down to 3 letters through its
// cell are looked up, across its row first and then down its column.

#include <string>

#include "rules/Game.h"
#include "rules/Geometry.h"
#include "rules/Scoring.h"

namespace {

constexpr int kLongestWord = 7;
constexpr int kShortestWord = 3;
constexpr int32_t kReleaseSpeedY = 2;

// A run of cells along a row (across) or down a column, and its length.
struct Run {
    int column;
    int row;
    bool across;
    int length;
    int ColumnOf(int k) const { return across ? column + k : column; }
    int RowOf(int k) const { return across ? row : row + k; }
};

bool ValidSlot(int slot) {
    return slot >= 0 && slot < GameState::kSlots;
}

class WordFinder final {
  public:
    WordFinder(GameState& state, const WordList& words) : state_(state), words_(words) {
        candidate_.reserve(kLongestWord);
    }

    // Runs of 7 down to 3 letters in the landing row, ending at column 6 at the latest.
    void Across(int row) {
        for (int length = kLongestWord; length >= kShortestWord; --length) {
            const int lastEnd = length - 1;  // fixed when this length's scan starts
            for (int end = Geometry::kLastWordColumn; end >= lastEnd; --end) {
                if (TryRun(Run{end - length + 1, row, true, length})) {
                    // Kept on purpose: after a word, the rest of this scan tries only
                    // 3-letter runs, and no other length is tried (docs/QUIRKS.md, Words
                    // and scoring).
                    length = kShortestWord;
                }
            }
        }
    }

    // Runs of 7 down to 3 letters in the landing column, ending at row 12 at the latest.
    void Down(int column) {
        for (int length = kLongestWord; length >= kShortestWord; --length) {
            for (int start = Geometry::kLastWordRow + 1 - length; start >= 0; --start) {
                if (TryRun(Run{column, start, false, length})) {
                    length = kShortestWord;  // as across
                }
            }
        }
    }

  private:
    bool TryRun(const Run& run) {
        if (!ReadRun(run) || !words_.IsWord(candidate_)) {
            return false;
        }
        TakeWord(run);
        return true;
    }

    // The run's letters in reading order; false when one of its cells is empty.
    bool ReadRun(const Run& run) {
        candidate_.clear();
        for (int k = 0; k < run.length; ++k) {
            const char letter = state_.board.Letter(run.ColumnOf(k), run.RowOf(k));
            if (letter == Board::kEmpty) {
                return false;
            }
            candidate_.push_back(letter);
        }
        return true;
    }

    void TakeWord(const Run& run) {
        SettleWordBalls();
        ScoreWord(state_, candidate_);
        if (run.across) {
            for (int k = run.length - 1; k >= 0; --k) {
                TakeLetter(run, k);
            }
        } else {
            for (int k = 0; k < run.length; ++k) {
                TakeLetter(run, k);
            }
        }
    }

    // The previous word leaves the display: its balls are blanked and freed by the next
    // frame.
    void SettleWordBalls() {
        const int32_t last =
            state_.lastBall < GameState::kSlots ? state_.lastBall : GameState::kSlots - 1;
        for (int32_t slot = 0; slot <= last; ++slot) {
            if (state_.balls[slot].state == Ball::kInWord) {
                state_.balls[slot].state = Ball::kToBlank;
            }
        }
    }

    // Letter k of the word leaves its cell for its place in the word display, whose last
    // letter always sits at x = 300.
    void TakeLetter(const Run& run, int k) {
        const int column = run.ColumnOf(k);
        const int row = run.RowOf(k);
        const int slot = state_.board.BallAt(column, row);
        state_.board.Clear(column, row);
        if (ValidSlot(slot)) {
            Ball& ball = state_.balls[slot];
            ball.parkX = static_cast<int16_t>(Geometry::kWordDisplayLastX -
                                              Geometry::kCell * (run.length - 1 - k));
            ball.parkY = Geometry::kWordDisplayY;
            ball.state = Ball::kInWord;
            // A ball in the word display can never be steered again, so it leaves the
            // queue now rather than blocking the player once it reaches the head.
            if (state_.queue.Remove(static_cast<int16_t>(slot))) {
                // It was the active ball: the next one is steered, and a pending drop,
                // which belonged to the ball that left, is dropped.
                state_.activeBall = state_.queue.Head();
                state_.dropNow = false;
            }
        }
        if (run.across) {
            ReleaseAbove(column, row);
        }
    }

    // Sets every ball stacked above an across word's cell falling; they land again and
    // are looked at again then. Gaps in the stack are skipped all the way up to row 0.
    void ReleaseAbove(int column, int row) {
        for (int above = row - 1; above >= 0; --above) {
            if (!state_.board.Occupied(column, above)) {
                continue;
            }
            const int slot = state_.board.BallAt(column, above);
            if (ValidSlot(slot) && state_.balls[slot].made) {
                state_.balls[slot].speedY = kReleaseSpeedY;
            }
            state_.board.Clear(column, above);
        }
    }

    GameState& state_;
    const WordList& words_;
    std::string candidate_;
};

}  // namespace

void Game::FindWords(int32_t column, int32_t row) {
    if (column < 0 || column >= Geometry::kColumns || row < 0 || row > Geometry::kLastWordRow) {
        return;  // no cell of the board: nothing can have landed there
    }
    WordFinder finder(state_, words_);
    finder.Across(row);
    if (column <= Geometry::kLastWordColumn) {
        finder.Down(column);
    }
}
