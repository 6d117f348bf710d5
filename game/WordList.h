#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The game's list of acceptable words, read from a text file of comma- or
// line-separated fields. Fields of 2 characters or fewer are counted but not stored.
class WordList final {
public:
    static constexpr int32_t kMaxFields = 60000;

    // Reads the file; throws std::runtime_error when it cannot be opened or read.
    void Load(const std::string& path);
    // Reads fields from text already in memory (the file's whole content).
    void LoadFromText(std::string_view text);

    // True exactly when the upper-cased candidate equals a stored entry.
    bool IsWord(std::string_view candidate) const;
    // Fields read by the last load, skipped ones included.
    int32_t Count() const { return count_; }

private:
    std::vector<std::string> entries_;  // upper-cased, ordered, no duplicates
    int32_t count_ = 0;
};
