/*
 * Reads a score line leniently. Compact first drops blanks, tabs and line feeds. LenientValue then
 * reads hexadecimal or octal after an ampersand prefix, or a decimal number otherwise, and stops
 * at the first character that cannot continue it. LenientInt32 rounds the resulting double, halves
 * to even, and refuses anything outside the signed 32-bit range. Nothing is returned only for
 * values too large to hold.
 */
#include "records/LenientNumber.h"

#include <charconv>
#include <string>
#include <system_error>

#include "rules/Rounding.h"

namespace {

bool IsIgnored(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The text without the characters Val skips.
std::string Compact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!IsIgnored(c)) {
            out.push_back(c);
        }
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int DigitValue(char c, int radix) {
    int value = -1;
    if (IsDigit(c)) {
        value = c - '0';
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    }
    // Digits at or above the radix count as non-digits: '8' in octal gives -1 and ends the number.
    return value < radix ? value : -1;
}

// Digits after &H or &O. Values that fit in 16 bits are 16-bit integers (so &HFFFF is
// -1), larger ones 32-bit integers, unless the "&" suffix asks for 32 bits at once.
std::optional<double> RadixValue(std::string_view digits, int radix) {
    uint64_t value = 0;
    size_t i = 0;
    for (; i < digits.size(); ++i) {
        int digit = DigitValue(digits[i], radix);
        if (digit < 0) {
            break;
        }
        value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(digit);
        // Stopping as soon as the value passes 32 bits keeps the 64-bit accumulator from
        // overflowing however many digits follow.
        if (value > 0xFFFFFFFFull) {
            return std::nullopt;
        }
    }
    // The '&' counts only after at least one digit, so "&H&" reads as a 16-bit 0.
    bool longSuffix = i > 0 && i < digits.size() && digits[i] == '&';
    if (value <= 0xFFFFu && !longSuffix) {
        // Worked: &HFFFF gives 65535, which as int16_t is -1; &H8000 gives -32768.
        return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(value)));
    }
    // &HFFFFFFFF wraps to -1 here, while &HFFFF& takes this path and stays 65535.
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

size_t SkipDigits(std::string_view s, size_t i) {
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
    }
    return i;
}

// A sign, digits, one decimal point, an exponent: the longest such start of s.
std::optional<double> DecimalValue(std::string_view s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    size_t mantissaStart = i;
    size_t intEnd = SkipDigits(s, i);
    size_t end = intEnd;
    bool anyDigit = intEnd > mantissaStart;
    if (end < s.size() && s[end] == '.') {
        size_t fracEnd = SkipDigits(s, end + 1);
        anyDigit = anyDigit || fracEnd > end + 1;
        end = fracEnd;
    }
    // A sign or point alone, such as "-" or ".", reads as 0 like any text with no number.
    if (!anyDigit) {
        return 0.0;
    }
    // The sign is kept out of the text given to from_chars, which takes no leading '+', and is
    // applied at the end.
    std::string number(s.substr(mantissaStart, end - mantissaStart));
    bool negativeExponent = false;
    if (end < s.size() && (s[end] == 'E' || s[end] == 'e' || s[end] == 'D' || s[end] == 'd')) {
        size_t j = end + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negativeExponent = s[j] == '-';
            ++j;
        }
        size_t expEnd = SkipDigits(s, j);
        if (expEnd > j) {
            // A D exponent is rewritten as e for from_chars: "1D3" becomes "1e3". An exponent
            // letter with no digits after it is dropped, so "12E" reads 12.
            number += 'e';
            number += negativeExponent ? "-" : "";
            number.append(s.substr(j, expEnd - j));
        }
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    // from_chars reports out of range both for overflow and for underflow. A negative exponent
    // marks the underflow, so "1E-400" reads 0 and "1E400" gives nothing.
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold reads as 0; too large cannot be held at all.
        if (!negativeExponent) {
            return std::nullopt;
        }
        value = 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<double> LenientValue(std::string_view text) {
    std::string s = Compact(text);
    // An ampersand followed by anything but H or O, such as "&X1", reads as 0.
    if (s.size() >= 2 && s[0] == '&') {
        char prefix = s[1];
        if (prefix == 'H' || prefix == 'h') {
            return RadixValue(std::string_view(s).substr(2), 16);
        }
        if (prefix == 'O' || prefix == 'o') {
            return RadixValue(std::string_view(s).substr(2), 8);
        }
        return 0.0;
    }
    return DecimalValue(s);
}

std::optional<int32_t> LenientInt32(std::string_view text) {
    std::optional<double> value = LenientValue(text);
    if (!value) {
        return std::nullopt;
    }
    double rounded = RoundHalfEven(*value);
    // Checked as a double before conversion: 2147483647.5 rounds to 2147483648 and is refused.
    if (rounded < -2147483648.0 || rounded > 2147483647.0) {
        return std::nullopt;
    }
    return RoundToInt32(rounded);
}
