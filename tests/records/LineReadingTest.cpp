/*
 * Checks the line and text helpers used on record files. ReadCrLine ends a line at CR LF or at a
 * lone CR, keeps a lone LF inside the line, and leaves the caller's buffer alone when a read
 * fails. A line longer than kLongestLineKept keeps only its start, cut back so that no multi-byte
 * sequence is split. WholeUtf8Prefix, FirstCharacters, NameAsUtf8 and IsValidUtf8 are then checked
 * directly against small byte strings.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/CrLineReader.h"
#include "records/Windows1252Text.h"

namespace {

// Every line ReadCrLine gives for text, and the buffer after one read past the end.
std::vector<std::string> Lines(const std::string& text, std::string* afterEnd = nullptr) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    // Seeded with a marker so a test can see whether a failed first read wrote to the buffer.
    std::string buffer = "untouched";
    // The loop stops at the first false return; whatever that failed read left in buffer is what
    // afterEnd receives.
    while (ReadCrLine(in, buffer)) {
        lines.push_back(buffer);
    }
    if (afterEnd != nullptr) {
        *afterEnd = buffer;
    }
    return lines;
}

using Lines_t = std::vector<std::string>;

TEST(ReadCrLine, SplitsAtCrLfAndLoneCr) {
    EXPECT_EQ(Lines("ACE\r\n 875 \r\n"), (Lines_t{"ACE", " 875 "}));
    EXPECT_EQ(Lines("ACE\r 875 \r"), (Lines_t{"ACE", " 875 "}));
    // The lone CR ends "A", the CR LF right after it ends an empty line, and "B" is a last line
    // with no end.
    EXPECT_EQ(Lines("A\r\r\nB"), (Lines_t{"A", "", "B"}));
    // Two line ends give exactly two empty lines; no third empty line is reported after the final
    // CR LF.
    EXPECT_EQ(Lines("\r\n\r\n"), (Lines_t{"", ""}));
    EXPECT_EQ(Lines("last line without end"), (Lines_t{"last line without end"}));
}

TEST(ReadCrLine, KeepsALoneLineFeedInTheLine) {
    // A file with Unix line ends is one long line to the game.
    EXPECT_EQ(Lines("ACE\n 875 \nBOB\r\n"), (Lines_t{"ACE\n 875 \nBOB"}));
    // Only the CR ends a line here, so the LF before it stays as the last byte of "A\n".
    EXPECT_EQ(Lines("A\n\rB"), (Lines_t{"A\n", "B"}));
}

TEST(ReadCrLine, AFailedReadLeavesTheBufferAsItWas) {
    std::string afterEnd;
    Lines("ONE\r\nTWO\r\n", &afterEnd);
    // The read that hits the end fails without clearing the buffer, so it still holds the last
    // line, "TWO".
    EXPECT_EQ(afterEnd, "TWO");
    // With empty input the very first read fails, so the seed string is never overwritten.
    EXPECT_TRUE(Lines("", &afterEnd).empty());
    EXPECT_EQ(afterEnd, "untouched");
}

TEST(ReadCrLine, KeepsTheStartOfATooLongLineAndSkipsTheRest) {
    const std::string kept(kLongestLineKept, 'x');
    EXPECT_EQ(Lines(kept + "\r\nNEXT"), (Lines_t{kept, "NEXT"}));
    // The line is four times the limit: its first kLongestLineKept bytes are kept, the rest up to
    // the lone CR is dropped, and "NEXT" still reads as its own line.
    EXPECT_EQ(Lines(kept + std::string(3 * kLongestLineKept, 'y') + "\rNEXT\r\n"),
              (Lines_t{kept, "NEXT"}));
    // A UTF-8 sequence that the cut would split is left out whole.
    const std::string ascii(kLongestLineKept - 1, 'a');
    // ascii leaves one byte of room, and the first two-byte sequence would straddle the cut, so
    // both sequences are dropped.
    EXPECT_EQ(Lines(ascii + "\xC3\xA9\xC3\xA9\r\n"), (Lines_t{ascii}));
    // "b" takes the last byte of room, so the sequence after it lies wholly past the cut.
    EXPECT_EQ(Lines(ascii + "b\xC3\xA9\r\n"), (Lines_t{ascii + "b"}));
    // Two bytes of room cannot hold the three-byte sequence, so it goes whole, along with the "!"
    // after it.
    EXPECT_EQ(Lines(ascii.substr(1) + "\xE5\x90\x8D!\r\n"), (Lines_t{ascii.substr(1)}));
    // So does a Windows-1252 letter that looks like the start of one.
    EXPECT_EQ(Lines(ascii + "\xC9\xC9\r\n"), (Lines_t{ascii}));
}

struct PrefixCase {
    std::string text;
    size_t whole;  // WholeUtf8Prefix(text)
};

// The expected lengths drop only an incomplete sequence at the very end: "ab\xC3" gives 2 because
// the lead byte has no continuation, and "a\xF0\x9F\x8E" gives 1 because a four-byte lead has only
// two continuations.
TEST(WholeUtf8Prefix, LeavesOutOnlyASequenceCutOffAtTheEnd) {
    const PrefixCase cases[] = {
        {"", 0},
        {"abc", 3},
        {"ab\xC3", 2},
        {"ab\xC3\xA9", 4},
        {"\xE5\x90", 0},
        {"a\xE5\x90\x8D", 4},
        {"a\xF0\x9F\x8E", 1},
        {"a\xF0\x9F\x8E\xB2", 5},
        {"\x80\x80\x80\x80", 4},  // no lead byte to cut at
        {"a\xC9", 1},             // a Windows-1252 letter looks like a cut-off lead
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(WholeUtf8Prefix(c.text), c.whole) << testing::PrintToString(c.text);
    }
}

// "Jos\xC3\xA9!" with 4 gives 5 bytes, and the two characters in the next case take 3 + 4 = 7
// bytes.
TEST(FirstCharacters, CountsCharactersNotBytes) {
    EXPECT_EQ(FirstCharacters("ACE", 2), "AC");
    EXPECT_EQ(FirstCharacters("ACE", 3), "ACE");
    EXPECT_EQ(FirstCharacters("ACE", 255), "ACE");
    EXPECT_EQ(FirstCharacters("", 1), "");
    EXPECT_EQ(FirstCharacters("Jos\xC3\xA9!", 4), "Jos\xC3\xA9");
    EXPECT_EQ(FirstCharacters("\xE5\x90\x8D\xF0\x9F\x8E\xB2x", 2), "\xE5\x90\x8D\xF0\x9F\x8E\xB2");
    EXPECT_EQ(FirstCharacters("\xE5\x90\x8D", 0), "");
}

TEST(NameAsUtf8, KeepsValidUtf8) {
    for (const std::string name :
         {"", "ACE", " two  blanks ", "Jos\xC3\xA9", "\xE5\x90\x8D", "\xF0\x9F\x8E\xB2"}) {
        EXPECT_EQ(NameAsUtf8(name), name);
    }
}

// A name that is not valid UTF-8 is re-encoded byte by byte: the lone \xC9 becomes two bytes and
// \x80 becomes three.
TEST(NameAsUtf8, ReadsNamesThatAreNotUtf8AsWindows1252) {
    EXPECT_EQ(NameAsUtf8("JOS\xC9"), "JOS\xC3\x89");
    EXPECT_EQ(NameAsUtf8("\x80 5"), "\xE2\x82\xAC 5");
    EXPECT_EQ(NameAsUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(NameAsUtf8("M\xFCller \x9F"), "M\xC3\xBCller \xC5\xB8");
}

TEST(IsValidUtf8, RejectsMalformedSequences) {
    // The list holds overlong forms, an encoded surrogate, a value past the Unicode range, cut-off
    // sequences, a byte never used in UTF-8 and a stray continuation byte.
    for (const std::string bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                  "\xC3", "\xE5\x90", "\xFF", "a\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << testing::PrintToString(bad);
    }
}

}  // namespace
