#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The game's list of acceptable words, read from a text file of comma- or
// line-separated fields (FieldReader tells how a field is read). Every field read is
// counted; fields of 2 characters or fewer are counted but not stored, since the board
// only ever asks about runs of 3 to 7 letters. Words are stored upper-cased, ordered
// and without duplicates whatever order the file had, so a lookup is a plain binary
// search that finds every stored entry.
class WordList final {
  public:
    static constexpr int32_t kMaxFields = 60000;
    // The shortest field that is stored.
    static constexpr std::size_t kMinWordLength = 3;
    // The longest field that is stored. Longer ones are counted like short ones: the
    // board is 7 columns wide, and without a limit a single huge line (a file that is
    // not a word list at all) would be kept in memory whole.
    static constexpr std::size_t kMaxWordLength = 32;

    // Reads the file; throws std::runtime_error when it cannot be opened or read. On a
    // failure the list keeps what it held before.
    void Load(const std::string& path);
    // Reads fields from text already in memory (the file's whole content).
    void LoadFromText(std::string_view text);

    // True exactly when the upper-cased candidate equals a stored entry.
    bool IsWord(std::string_view candidate) const;
    // Fields read by the last load, skipped ones included.
    int32_t Count() const { return count_; }
    // The stored words, upper-cased and in ascending order.
    const std::vector<std::string>& Entries() const { return entries_; }

  private:
    class Builder;

    std::vector<std::string> entries_;  // upper-cased, ordered, no duplicates
    int32_t count_ = 0;
};
