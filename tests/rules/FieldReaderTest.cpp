/*
 * Checks FieldReader, which takes text through repeated Feed calls, splits it into fields at
 * commas and line ends, and hands each field to a sink callback. The table fixes how blanks,
 * quotes, byte order marks, NUL bytes and over-long fields are read. Every row is also fed one,
 * two and three bytes at a time, so state carried between Feed calls must give the same result.
 * Two further tests check that a false return from the sink stops reading, and that a huge line is
 * reported as a single too-long field.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "rules/FieldReader.h"

namespace {

using namespace std::string_literals;

// Fields longer than this many bytes, after their outer blanks are trimmed, come to the sink
// flagged tooLong.
constexpr std::size_t kLimit = 8;
// Stands in for a too-long field's text, so expected lists show exactly where such a field fell.
const std::string kTooLong = "<too long>";

// Reads text in pieces of pieceSize bytes (0: all at once) and lists the fields.
std::vector<std::string> ReadFields(const std::string& text, std::size_t pieceSize = 0) {
    std::vector<std::string> fields;
    // The sink copies each field into a std::string and returns true so that reading goes on.
    FieldReader reader(kLimit, [&](const FieldReader::Field& field) {
        fields.push_back(field.tooLong ? kTooLong : std::string(field.text));
        return true;
    });
    if (pieceSize == 0) {
        reader.Feed(text);
    } else {
        // The last piece may be shorter than pieceSize; substr clamps it to the end of the text.
        for (std::size_t at = 0; at < text.size(); at += pieceSize) {
            reader.Feed(std::string_view(text).substr(at, pieceSize));
        }
    }
    // Finish lets a field with no line end after it, as in NoLastLineEnd, still reach the sink.
    reader.Finish();
    return fields;
}

struct FieldCase {
    const char* name;
    std::string text;
    std::vector<std::string> fields;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class FieldReaderCases : public ::testing::TestWithParam<FieldCase> {};

// Worked rows: "  cat \t,\tdog  \r\n   \n" gives an empty field for the blank-only line, and
// "abcdefghi" (9 bytes) is over the limit while the 8-byte "abcdefgh" is not.
TEST_P(FieldReaderCases, ReadsTheFieldsAHandEditorMeant) {
    EXPECT_EQ(ReadFields(GetParam().text), GetParam().fields);
}

// The same text cut anywhere (a CR LF split between two reads included) reads the same.
TEST_P(FieldReaderCases, ReadsTheSameFieldsWhenFedInSmallPieces) {
    // Pieces of 1 to 3 bytes split every CR LF, byte order mark and quoted field somewhere in the
    // table.
    for (std::size_t piece : {1u, 2u, 3u}) {
        EXPECT_EQ(ReadFields(GetParam().text, piece), GetParam().fields) << "pieces of " << piece;
    }
}

// The name generator turns each row's name into its test name, so names must be unique and usable
// as gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldReaderCases,
    ::testing::Values(
        FieldCase{"LfLines", "cat\ndog\n", {"cat", "dog"}},
        FieldCase{"CrLfLines", "cat\r\ndog\r\n", {"cat", "dog"}},
        FieldCase{"LoneCrLines", "cat\rdog\r", {"cat", "dog"}},
        FieldCase{"NoLastLineEnd", "cat\ndog", {"cat", "dog"}}, FieldCase{"Empty", "", {}},
        FieldCase{"Commas", "cat,dog,eel\n", {"cat", "dog", "eel"}},
        FieldCase{"BlankLineIsAnEmptyField", "cat\n\ndog\n", {"cat", "", "dog"}},
        FieldCase{"BlankCrLfLines", "\r\n\r\n", {"", ""}},
        FieldCase{"TrailingComma", "cat,\ndog", {"cat", "", "dog"}},
        FieldCase{"TrailingCommaAtEnd", "cat,", {"cat", ""}},
        FieldCase{"OnlyCommas", ",,\n", {"", "", ""}},
        FieldCase{"BlanksAroundFields", "  cat \t,\tdog  \r\n   \n", {"cat", "dog", ""}},
        FieldCase{"InnerBlanksKept", "a b c\n", {"a b c"}},
        FieldCase{"QuotedKeepsCommas", "\"a,b\"\n", {"a,b"}},
        FieldCase{"QuotedKeepsBlanks", "  \" cat \"  ,dog\n", {" cat ", "dog"}},
        FieldCase{"EmptyQuoted", "\"\",cat\n", {"", "cat"}},
        FieldCase{"TextAfterClosingQuoteIgnored", "\"cat\"xyz,dog\n", {"cat", "dog"}},
        FieldCase{"OpenQuoteEndsAtLineEnd", "\"cat\ndog\n", {"cat", "dog"}},
        FieldCase{"QuoteInsideUnquotedField", "ca\"t\n", {"ca\"t"}},
        FieldCase{"NulIsAnOrdinaryCharacter", "c\0t\ncat\n"s, {"c\0t"s, "cat"}},
        FieldCase{"NonAsciiBytesKept", "caf\xc3\xa9\n", {"caf\xc3\xa9"}},
        FieldCase{"ByteOrderMarkSkipped",
                  "\xEF\xBB\xBF"
                  "cat\r\n",
                  {"cat"}},
        FieldCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", {}},
        FieldCase{"StartOfAMarkIsText", "\xEF\xBBx\n", {"\xEF\xBBx"}},
        FieldCase{"TextIsOnlyTheStartOfAMark", "\xEF\xBB", {"\xEF\xBB"}},
        FieldCase{"MarkAfterTheStartIsText",
                  "cat\n\xEF\xBB\xBF"
                  "dog",
                  {"cat",
                   "\xEF\xBB\xBF"
                   "dog"}},
        FieldCase{"AtTheLimit", "abcdefgh\n", {"abcdefgh"}},
        FieldCase{"TrailingBlanksDoNotCountTowardsTheLimit", "abcdefgh   \n", {"abcdefgh"}},
        FieldCase{"OverTheLimit", "abcdefghi\nok\n", {kTooLong, "ok"}},
        FieldCase{"QuotedOverTheLimit", "\"abcd efgh\",ok", {kTooLong, "ok"}}),
    [](const ::testing::TestParamInfo<FieldCase>& row) { return std::string(row.param.name); });

TEST(FieldReaderTest, StopsWhenTheSinkSaysSo) {
    std::vector<std::string> fields;
    FieldReader reader(kLimit, [&](const FieldReader::Field& field) {
        fields.emplace_back(field.text);
        // True after the first field and false after the second, so the sink asks to stop once "b"
        // has arrived.
        return fields.size() < 2;
    });
    // Feed reports the stop with false, and a later Feed also returns false without producing
    // fields.
    EXPECT_FALSE(reader.Feed("a,b,c,d\n"));
    EXPECT_FALSE(reader.Feed("e\n"));
    reader.Finish();
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b"}));
}

TEST(FieldReaderTest, AHugeLineFedInPiecesIsOneTooLongField) {
    std::vector<std::string> fields;
    FieldReader reader(kLimit, [&](const FieldReader::Field& field) {
        fields.push_back(field.tooLong ? kTooLong : std::string(field.text));
        return true;
    });
    const std::string piece(4096, 'x');
    // 256 pieces of 4096 bytes make one line of 1,048,576 bytes, far over the limit of 8.
    for (int i = 0; i < 256; ++i) {  // one line of 1 MB
        reader.Feed(piece);
    }
    reader.Feed("\ncat\n");
    reader.Finish();
    // The whole line yields one too-long field, and the line after it reads normally.
    EXPECT_EQ(fields, (std::vector<std::string>{kTooLong, "cat"}));
}

}  // namespace
