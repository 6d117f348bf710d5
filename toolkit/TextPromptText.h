#pragma once

#include <cstddef>
#include <string>

// The text being typed into the text prompt, in UTF-8. It takes at most kMaxCharacters
// characters (not bytes), and Backspace takes off the whole last character.
class TextPromptText final {
  public:
    static constexpr size_t kMaxCharacters = 255;

    // Appends typed text; what would go past the limit is dropped, whole characters only.
    void Insert(const std::string& utf8);
    void Backspace();
    void Clear() { text_.clear(); }

    const std::string& Text() const { return text_; }
    size_t Characters() const;

  private:
    std::string text_;
};
