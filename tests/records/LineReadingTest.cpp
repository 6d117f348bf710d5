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
    std::string buffer = "untouched";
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
    EXPECT_EQ(Lines("A\r\r\nB"), (Lines_t{"A", "", "B"}));
    EXPECT_EQ(Lines("\r\n\r\n"), (Lines_t{"", ""}));
    EXPECT_EQ(Lines("last line without end"), (Lines_t{"last line without end"}));
}

TEST(ReadCrLine, KeepsALoneLineFeedInTheLine) {
    // A file with Unix line ends is one long line to the game.
    EXPECT_EQ(Lines("ACE\n 875 \nBOB\r\n"), (Lines_t{"ACE\n 875 \nBOB"}));
    EXPECT_EQ(Lines("A\n\rB"), (Lines_t{"A\n", "B"}));
}

TEST(ReadCrLine, AFailedReadLeavesTheBufferAsItWas) {
    std::string afterEnd;
    Lines("ONE\r\nTWO\r\n", &afterEnd);
    EXPECT_EQ(afterEnd, "TWO");
    EXPECT_TRUE(Lines("", &afterEnd).empty());
    EXPECT_EQ(afterEnd, "untouched");
}

TEST(NameAsUtf8, KeepsValidUtf8) {
    for (const std::string name :
         {"", "ACE", " two  blanks ", "Jos\xC3\xA9", "\xE5\x90\x8D", "\xF0\x9F\x8E\xB2"}) {
        EXPECT_EQ(NameAsUtf8(name), name);
    }
}

TEST(NameAsUtf8, ReadsOlderWindowsNamesAsWindows1252) {
    EXPECT_EQ(NameAsUtf8("JOS\xC9"), "JOS\xC3\x89");
    EXPECT_EQ(NameAsUtf8("\x80 5"), "\xE2\x82\xAC 5");
    EXPECT_EQ(NameAsUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(NameAsUtf8("M\xFCller \x9F"), "M\xC3\xBCller \xC5\xB8");
}

TEST(IsValidUtf8, RejectsMalformedSequences) {
    for (const std::string bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                  "\xC3", "\xE5\x90", "\xFF", "a\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << testing::PrintToString(bad);
    }
}

}  // namespace
