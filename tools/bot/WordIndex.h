#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class WordList;

// What the word bot knows of the word list: whether a run of letters is a word, and how
// many words that fit on the board (3 to 7 letters) hold a shorter run somewhere inside.
class WordIndex final {
  public:
    explicit WordIndex(const WordList& words);
    WordIndex(const WordIndex&) = delete;
    WordIndex& operator=(const WordIndex&) = delete;

    bool IsWord(std::string_view run) const;
    // Words of 3 to 7 letters with run (1 to 6 letters, upper case) inside them.
    int32_t Containing(std::string_view run) const;

  private:
    const WordList& words_;
    std::unordered_map<std::string, int32_t> containing_;
};
