#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class WordList;

// The words one frame found, read back from the balls it sent to the word display. A
// word's letters are parked right-aligned, its last letter at x 300, so a ball's park
// place tells how far it stands from its word's end, and the cells the balls came from
// tell which balls make up one word (across: the end is the rightmost letter; down: the
// lowest).
namespace FrameWords {

struct Piece {
    char letter;
    int32_t column;
    int32_t row;
    int32_t fromEnd;  // 0 for a word's last letter
};

struct Word {
    std::string text;
    bool across;
    int32_t endColumn;  // of the last letter
    int32_t endRow;
};

// Every way (at most limit) to split all the pieces into words of the list, each word
// lying in a row or a column of the board's word area.
std::vector<std::vector<Word>> Readings(const std::vector<Piece>& pieces, const WordList& words,
                                        std::size_t limit);

}  // namespace FrameWords
