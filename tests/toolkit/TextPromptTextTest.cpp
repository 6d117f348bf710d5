/*
 * Tests TextPromptText, an edit buffer for UTF-8 text: Insert appends, Backspace removes one whole
 * character of one to four bytes, blanks are kept, and the length is capped at 255 characters as
 * counted by Characters, not by bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/TextPromptText.h"

namespace {

// Concatenates piece times times; zero times gives an empty string.
std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

TEST(TextPromptText, BackspaceTakesOffWholeCharacters) {
    struct Case {
        const char* typed;
        const char* afterOneBackspace;
    };
    const Case cases[] = {
        {"ACE", "AC"},
        {"Zo\xC3\xAB", "Zo"},        // two-byte e with diaeresis
        {"A\xE2\x82\xAC", "A"},      // three-byte euro sign
        {"B\xF0\x9F\x8E\xB1", "B"},  // four-byte billiard ball
        {"\xC3\xA9", ""},            // the only character
        {"", ""},                    // nothing to take off
    };
    for (const Case& c : cases) {
        TextPromptText text;
        text.Insert(c.typed);
        // On empty text, Backspace leaves the text empty instead of failing.
        text.Backspace();
        EXPECT_EQ(text.Text(), c.afterOneBackspace) << "typed: " << c.typed;
    }
}

TEST(TextPromptText, KeepsBlanksAsTyped) {
    TextPromptText text;
    text.Insert(" ");
    text.Insert("AL");
    text.Insert("  ");
    EXPECT_EQ(text.Text(), " AL  ");
}

TEST(TextPromptText, TakesAtMost255CharactersNotBytes) {
    TextPromptText text;
    // This is 508 bytes but 254 characters, so a cap on bytes would already have cut it.
    text.Insert(Repeat("\xC3\xA9", 254));
    EXPECT_EQ(text.Characters(), 254u);
    // Two more characters offered at once: only the first fits, and whole.
    text.Insert(
        "\xE2\x82\xAC"
        "X");
    EXPECT_EQ(text.Characters(), 255u);
    // The three-byte character takes place 255 whole and X is dropped, so the last three bytes are
    // that character, not a cut-off prefix.
    EXPECT_EQ(text.Text().substr(text.Text().size() - 3), "\xE2\x82\xAC");
    text.Insert("Y");
    EXPECT_EQ(text.Characters(), 255u);
    // Freeing one place lets the next Insert in, so the cap is checked against the current count.
    text.Backspace();
    text.Insert("Y");
    EXPECT_EQ(text.Text().back(), 'Y');
    EXPECT_EQ(text.Characters(), 255u);
}

}  // namespace
