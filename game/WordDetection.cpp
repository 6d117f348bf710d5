#include <string>

#include "game/FormMain.h"
#include "display/Sprite.h"

namespace {

constexpr int kLongestWord = 7;
constexpr int kShortestWord = 3;
constexpr int kLastWordColumn = 6;  // column 7 is the discard column: never part of a word
constexpr int kLastWordRow = 12;    // row 13 is never written
constexpr int16_t kDisplayLastX = 300;
constexpr int16_t kDisplayY = 200;
constexpr int16_t kCellSize = 40;
constexpr int32_t kReleaseSpeedY = 2;
constexpr int16_t kStateInWord = 2;
constexpr int16_t kStateToBlank = 3;

// A run of cells along a row (across) or down a column, and its length.
struct Window {
    int column;
    int row;
    bool across;
    int length;

    int ColumnOf(int k) const { return across ? column + k : column; }
    int RowOf(int k) const { return across ? row : row + k; }
};

bool ValidSlot(int slot) {
    return slot >= 0 && slot < FormMain::kBallSlots;
}

// The window's letters in reading order; false when one of its cells is empty.
bool ReadWindow(const FormMain& form, const Window& window, std::string& candidate) {
    candidate.clear();
    for (int k = 0; k < window.length; ++k) {
        const char letter = form.Board[window.ColumnOf(k)][window.RowOf(k)];
        if (letter == FormMain::kEmptyCell) {
            return false;
        }
        candidate.push_back(letter);
    }
    return true;
}

void ClearCell(FormMain& form, int column, int row) {
    form.Board[column][row] = FormMain::kEmptyCell;
    form.BoardBall[column][row] = 0;
}

// Sets every ball stacked above an across word's cell falling; they land again and are
// looked at again then. Gaps in the stack are skipped all the way up to row 0.
void ReleaseAbove(FormMain& form, int column, int row) {
    for (int above = row - 1; above >= 0; --above) {
        if (form.Board[column][above] == FormMain::kEmptyCell) {
            continue;
        }
        const int slot = form.BoardBall[column][above];
        if (ValidSlot(slot) && form.Balls[slot]) {
            form.Balls[slot]->SpeedY(kReleaseSpeedY);
        }
        ClearCell(form, column, above);
    }
}

// Letter k of the word leaves its cell for its place in the word display, whose last
// letter always sits at x = 300.
void TakeLetter(FormMain& form, const Window& window, int k) {
    const int column = window.ColumnOf(k);
    const int row = window.RowOf(k);
    const int slot = form.BoardBall[column][row];
    if (ValidSlot(slot)) {
        form.BallParkX[slot] =
            static_cast<int16_t>(kDisplayLastX - kCellSize * (window.length - 1 - k));
        form.BallParkY[slot] = kDisplayY;
    }
    form.Board[column][row] = FormMain::kEmptyCell;
    if (ValidSlot(slot)) {
        form.BallState[slot] = kStateInWord;
    }
    form.BoardBall[column][row] = 0;
    if (ValidSlot(slot)) {
        // A ball in the word display can never be steered again, so it leaves the queue
        // now rather than blocking the player once it reaches the head.
        form.RemoveFromQueue(static_cast<int16_t>(slot));
    }
    if (window.across) {
        ReleaseAbove(form, column, row);
    }
}

void TakeWord(FormMain& form, const Window& window, const std::string& word) {
    form.SettleWordBalls();
    form.ScoreAndLevel(word);
    if (window.across) {
        for (int k = window.length - 1; k >= 0; --k) {
            TakeLetter(form, window, k);
        }
    } else {
        for (int k = 0; k < window.length; ++k) {
            TakeLetter(form, window, k);
        }
    }
}

// Runs of 7 down to 3 letters in the landing row, ending at column 6 at the latest.
void AcrossPass(FormMain& form, int row, std::string& candidate) {
    for (int length = kLongestWord; length >= kShortestWord; --length) {
        const int lastEnd = length - 1;  // fixed when this length's scan starts
        for (int end = kLastWordColumn; end >= lastEnd; --end) {
            const Window window{end - length + 1, row, true, length};
            if (!ReadWindow(form, window, candidate) || !form.IsWord(candidate)) {
                continue;
            }
            TakeWord(form, window, candidate);
            // Kept on purpose: after a word, the rest of this scan tries only 3-letter
            // windows, and no other length is tried (docs/QUIRKS.md, Words and scoring).
            length = kShortestWord;
        }
    }
}

// Runs of 7 down to 3 letters in the landing column, ending at row 12 at the latest.
void DownPass(FormMain& form, int column, std::string& candidate) {
    for (int length = kLongestWord; length >= kShortestWord; --length) {
        for (int start = kLastWordRow + 1 - length; start >= 0; --start) {
            const Window window{column, start, false, length};
            if (!ReadWindow(form, window, candidate) || !form.IsWord(candidate)) {
                continue;
            }
            TakeWord(form, window, candidate);
            // As across: only 3-letter windows for the rest of this scan.
            length = kShortestWord;
        }
    }
}

}  // namespace

// Looks for words through the cell where a ball has just come to rest: across its row
// first, then down its column (not for the discard column). DropY is not changed.
void FormMain::CHECKFORWORD(int16_t DropX, int16_t& DropY) {
    if (DropX < 0 || DropX >= kColumns || DropY < 0 || DropY > kLastWordRow) {
        return;  // no cell of the board: nothing can have landed there
    }
    std::string candidate;
    candidate.reserve(kLongestWord);
    AcrossPass(*this, DropY, candidate);
    if (DropX <= kLastWordColumn) {
        DownPass(*this, DropX, candidate);
    }
}

// The previous word leaves the display: its balls are blanked and freed by the next frame.
void FormMain::SettleWordBalls() {
    const int32_t last = LastBall < kBallSlots ? LastBall : kBallSlots - 1;
    for (int32_t slot = 0; slot <= last; ++slot) {
        if (BallState[slot] == kStateInWord) {
            BallState[slot] = kStateToBlank;
        }
    }
}

// Removes the slot from BallQueue; the entries behind it move up. When it was the head,
// the next ball becomes the active one (-1 when none is left) and a pending drop, which
// belonged to the ball that left, is dropped, as when the active ball lands.
void FormMain::RemoveFromQueue(int16_t slot) {
    if (slot < 0) {
        return;
    }
    bool wasHead = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < BallQueue.size(); ++i) {
        if (BallQueue[i] == slot) {
            wasHead = wasHead || i == 0;
            continue;
        }
        BallQueue[kept++] = BallQueue[i];
    }
    for (std::size_t i = kept; i < BallQueue.size(); ++i) {
        BallQueue[i] = -1;
    }
    if (wasHead) {
        ActiveBall = BallQueue[0];
        DropNow = false;
    }
}
