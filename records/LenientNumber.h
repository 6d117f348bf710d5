#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The lenient numeric reading of the high-score file's score lines:
//   - blanks, tabs and line feeds are ignored wherever they stand ("1 2" is 12);
//   - a decimal number is an optional sign, digits with at most one decimal point, and an
//     optional exponent (E or D, optional sign, digits); an exponent letter with no digits
//     after it is not part of the number;
//   - "&H" and "&O" (either case) start a hexadecimal or octal number. Up to &HFFFF it is a
//     16-bit value and &HFFFF is -1; up to &HFFFFFFFF a 32-bit value, so &HFFFFFFFF is -1
//     too; a trailing "&" asks for the 32-bit reading (&HFFFF& is 65535). No sign goes
//     before the prefix ("-&H10" is no number);
//   - reading stops at the first character that cannot continue the number; a text that
//     starts with no number reads as 0.

// The value read, or nothing when it is too large to be held at all (1E400, or more than
// 32 bits of hexadecimal or octal digits).
std::optional<double> LenientValue(std::string_view text);

// The value read, rounded to the nearest integer with halves to the even neighbour, or
// nothing when that does not fit in a signed 32-bit integer.
std::optional<int32_t> LenientInt32(std::string_view text);
