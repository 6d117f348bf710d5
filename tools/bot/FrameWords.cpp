/*
 * Finds the ways to split the balls that a frame sent to the word display into words of the list,
 * by backtracking. Reader collects the pieces that are last letters. NextWord takes each of those
 * ends in turn, and Extend grows a chain backwards from it, across or down, taking an unused piece
 * whose fromEnd and cell lie one step further back. TryWord accepts a chain that spells a listed
 * word and moves on to the next end. used_ is set and cleared around each step, so a piece belongs
 * to at most one word, and a reading is kept only when every piece is used.
 */
#include "tools/bot/FrameWords.h"

#include "rules/Geometry.h"
#include "rules/WordList.h"

namespace FrameWords {

namespace {

constexpr std::size_t kShortestWord = 3;
constexpr std::size_t kLongestWord = 7;

class Reader final {
  public:
    Reader(const std::vector<Piece>& pieces, const WordList& words, std::size_t limit)
        : pieces_(pieces), words_(words), limit_(limit), used_(pieces.size(), false) {
        // Each word must end at one of these pieces, so a reading holds as many words as there are
        // pieces with fromEnd 0.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].fromEnd == 0) {
                ends_.push_back(i);
            }
        }
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::vector<std::vector<Word>> Run() {
        NextWord(0);
        // Moves the results out; a Reader gives one run.
        return std::move(readings_);
    }

  private:
    // Reads the word that ends at the endIndex-th last letter, then the rest.
    void NextWord(std::size_t endIndex) {
        // A limit of 0 gives no readings at all; otherwise the search stops growing once limit
        // readings are found.
        if (readings_.size() >= limit_) {
            return;
        }
        // Every end has its word. With no pieces at all, ends_ is empty and one empty reading is
        // kept.
        if (endIndex == ends_.size()) {
            for (bool used : used_) {
                if (!used) {
                    return;  // a ball in the word display that no word holds
                }
            }
            readings_.push_back(current_);
            return;
        }
        const std::size_t end = ends_[endIndex];
        used_[end] = true;
        // Across is tried first, so across readings come before down ones for the same end.
        for (bool across : {true, false}) {
            std::vector<std::size_t> chain{end};
            Extend(endIndex, across, chain);
        }
        used_[end] = false;
    }

    // chain holds the word's letters from its end back; tries it as a whole word, then
    // with each piece that can stand before it.
    void Extend(std::size_t endIndex, bool across, std::vector<std::size_t>& chain) {
        // A chain is tried as a word before it grows: chain T, A, C is tried as "CAT", then S
        // extends it to "SCAT", and both may lead to readings.
        if (chain.size() >= kShortestWord) {
            TryWord(endIndex, across, chain);
        }
        if (chain.size() == kLongestWord) {
            return;
        }
        const Piece& end = pieces_[chain.front()];
        // The chain's size is also the fromEnd the next piece needs: a chain of 2 across wants
        // fromEnd 2 at the end's column minus 2.
        const auto back = static_cast<int32_t>(chain.size());
        const int32_t column = across ? end.column - back : end.column;
        const int32_t row = across ? end.row : end.row - back;
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const Piece& piece = pieces_[i];
            // More than one piece may fit the same place; each is tried in turn.
            if (used_[i] || piece.fromEnd != back || piece.column != column || piece.row != row) {
                continue;
            }
            used_[i] = true;
            chain.push_back(i);
            Extend(endIndex, across, chain);
            chain.pop_back();
            used_[i] = false;
        }
    }

    void TryWord(std::size_t endIndex, bool across, const std::vector<std::size_t>& chain) {
        const Piece& end = pieces_[chain.front()];
        const auto length = static_cast<int32_t>(chain.size());
        // For example, an across word of length 4 ending at column 5 starts at column 2.
        const int32_t firstColumn = across ? end.column - (length - 1) : end.column;
        const int32_t firstRow = across ? end.row : end.row - (length - 1);
        if (firstColumn < 0 || firstRow < 0 || end.column > Geometry::kLastWordColumn ||
            end.row > Geometry::kLastWordRow) {
            return;
        }
        std::string text;
        // The chain runs from the last letter back, so it is read in reverse to spell the word.
        for (auto piece = chain.rbegin(); piece != chain.rend(); ++piece) {
            text.push_back(pieces_[*piece].letter);
        }
        if (!words_.IsWord(text)) {
            return;
        }
        // Pushed before the recursion and popped after it, so current_ holds only the words on the
        // present path.
        current_.push_back(Word{text, across, end.column, end.row});
        NextWord(endIndex + 1);
        current_.pop_back();
    }

    const std::vector<Piece>& pieces_;
    const WordList& words_;
    std::size_t limit_;
    std::vector<bool> used_;
    std::vector<std::size_t> ends_;
    std::vector<Word> current_;
    std::vector<std::vector<Word>> readings_;
};

}  // namespace

std::vector<std::vector<Word>> Readings(const std::vector<Piece>& pieces, const WordList& words,
                                        std::size_t limit) {
    return Reader(pieces, words, limit).Run();
}

}  // namespace FrameWords
