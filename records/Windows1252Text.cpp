/*
 * Turns a high-score name line into UTF-8 and measures UTF-8 text. IsValidUtf8 walks the text
 * sequence by sequence with SequenceLength. NameAsUtf8 returns valid text unchanged; otherwise it
 * maps every byte through Windows-1252, looking up only bytes 0x80 to 0x9F, since the code takes
 * every other byte as its own code point. FirstCharacters and WholeUtf8Prefix work by telling lead
 * bytes from continuation bytes 0x80 to 0xBF.
 */
#include "records/Windows1252Text.h"

#include <array>
#include <cstdint>

namespace {

// Windows-1252 code points for bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined map to the C1 control of the same number, as Windows itself maps them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, so it is only for code points below 0x10000.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsContinuation(uint8_t byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// Length of the valid UTF-8 sequence starting at text[i], or 0 if there is none.
size_t SequenceLength(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = byte(i);
    size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is invalid, so a name line ending mid-character
    // is read as Windows-1252.
    if (i + length > text.size()) {
        return 0;
    }
    // Only the second byte has a narrowed range: E0 80 80, an overlong form, fails here, while E0
    // A0 80 passes.
    if (byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (size_t k = i + 2; k < i + length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t length = SequenceLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string NameAsUtf8(std::string_view line) {
    if (IsValidUtf8(line)) {
        return std::string(line);
    }
    std::string out;
    out.reserve(line.size() * 2);
    for (char c : line) {
        auto byte = static_cast<uint8_t>(c);
        // Worked: byte 0xE9 in an invalid line is taken as U+00E9 and written as C3 A9.
        char32_t cp = byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
        AppendUtf8(out, cp);
    }
    return out;
}

std::string_view FirstCharacters(std::string_view utf8, size_t count) {
    size_t end = 0;
    for (size_t started = 0; end < utf8.size(); ++end) {
        // started counts lead bytes, and the loop stops at the lead byte of character count+1. So
        // "héllo" with count 2 ends at byte 3, before the first l, and count 0 gives empty text.
        if (!IsContinuation(static_cast<uint8_t>(utf8[end])) && started++ == count) {
            break;
        }
    }
    return utf8.substr(0, end);
}

size_t WholeUtf8Prefix(std::string_view text) {
    size_t lead = text.size();
    // At most three trailing continuation bytes are stepped over, the most any sequence carries.
    while (lead > 0 && text.size() - lead < 3 &&
           IsContinuation(static_cast<uint8_t>(text[lead - 1]))) {
        --lead;
    }
    // Empty text, or text of one to three continuation bytes only, comes back whole.
    if (lead == 0) {
        return text.size();
    }
    --lead;
    const auto byte = static_cast<uint8_t>(text[lead]);
    const size_t announced = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    // Worked: "ab" C3 ends with a lead announcing 2 bytes with 1 present, so the result is 2. "ab"
    // C3 A9 keeps all 4.
    return text.size() - lead < announced ? lead : text.size();
}
