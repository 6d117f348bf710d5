#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "records/LenientNumber.h"

namespace {

struct Case {
    std::string text;
    std::optional<int32_t> expected;  // nothing: does not fit in 32 bits
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << testing::PrintToString(c.text);
}

class LenientInt32Reads : public testing::TestWithParam<Case> {};

TEST_P(LenientInt32Reads, AsBasicValReadsIt) {
    const Case& c = GetParam();
    EXPECT_EQ(LenientInt32(c.text), c.expected) << "text: \"" << c.text << "\"";
}

const Case kCases[] = {
    // What the game writes reads back as the score.
    {" 875 ", 875},
    {"-5 ", -5},
    {" 0 ", 0},
    {" 2147483647 ", 2147483647},
    {"-2147483648 ", INT32_MIN},
    // Blanks, tabs and line feeds are ignored wherever they stand.
    {"1 2\t3\n4", 1234},
    {"  -  7 ", -7},
    {"\n\n42", 42},
    // Other characters end the number.
    {"12abc", 12},
    {"1,000", 1},
    {"$100", 0},
    {"\v5", 0},
    {"12-3", 12},
    // Signs.
    {"+15", 15},
    {"--5", 0},
    {"+-5", 0},
    {"-", 0},
    // No number at all.
    {"", 0},
    {"ACE", 0},
    {".", 0},
    // Decimal point: one only; halves go to the even neighbour.
    {" 2.5 ", 2},
    {" 3.5 ", 4},
    {"-2.5", -2},
    {"-3.5", -4},
    {"0.5", 0},
    {"1.5", 2},
    {"2.51", 3},
    {".5", 0},
    {".75", 1},
    {"1.2.3", 1},
    {"7.", 7},
    // Exponent, E or D, either case, with an optional sign.
    {"1E3", 1000},
    {"1e3", 1000},
    {"1D3", 1000},
    {"2.5d1", 25},
    {"15E-1", 2},
    {"25E-1", 2},
    {"1E+2", 100},
    {"1 E 2", 100},
    {"12E", 12},
    {"12E+", 12},
    {"12Ex", 12},
    {"1E2.5", 100},
    {"1E-400", 0},
    // Hexadecimal and octal; 16-bit values up to &HFFFF, 32-bit above; "&" asks for 32.
    {"&H10", 16},
    {"&hff", 255},
    {"&H7FFF", 32767},
    {"&H8000", -32768},
    {"&HFFFF", -1},
    {"&HFFFF&", 65535},
    {"&H10000", 65536},
    {"&H7FFFFFFF", 2147483647},
    {"&HFFFFFFFF", -1},
    {"&H 1 F", 31},
    {"&H1G", 1},
    {"&H", 0},
    {"&O17", 15},
    {"&o777", 511},
    {"&O177777", -1},
    {"&O18", 1},
    {"&17", 0},
    {"-&H10", 0},
    // Too large for 32 bits.
    {" 2147483648 ", std::nullopt},
    {"-2147483649", std::nullopt},
    {"2147483647.5", std::nullopt},
    {"-2147483648.5", INT32_MIN},
    {"99999999999", std::nullopt},
    {"1E10", std::nullopt},
    {"1E400", std::nullopt},
    {"&H100000000", std::nullopt},
    {"&O40000000000", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, LenientInt32Reads, testing::ValuesIn(kCases));

TEST(LenientValue, KeepsTheFractionBeforeRounding) {
    EXPECT_DOUBLE_EQ(LenientValue(" 2.5 ").value(), 2.5);
    EXPECT_DOUBLE_EQ(LenientValue("-1.25D2").value(), -125.0);
    EXPECT_DOUBLE_EQ(LenientValue("1E300").value(), 1e300);
    EXPECT_FALSE(LenientValue("1E309").has_value());
}

}  // namespace
