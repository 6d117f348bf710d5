/*
 * Parses the text note notation into notes on a Track. Voice::Play reads space-separated tokens
 * and skips '|'. '!' tokens set the velocity for later notes, and 'r' tokens are rests. Any other
 * token is one or more '_'-joined pitches followed by a length, and Strike adds one note per pitch
 * at the current tick. The parsers throw std::runtime_error through Fail on any text they reject.
 */
#include "Notation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace music_gen {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
    throw std::runtime_error(std::string(what) + ": '" + std::string(text) + "'");
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Splits "c4_e4_g4h." into the pitch part and the length part: the length starts with the
// first letter that follows an octave digit.
size_t LengthStart(std::string_view token) {
    // Starts at 1 because a pitch begins with a letter. A '_' after a digit continues a chord, so
    // "c4_e4q" splits at 5, before the 'q'.
    for (size_t i = 1; i < token.size(); ++i) {
        if (IsDigit(token[i - 1]) && !IsDigit(token[i]) && token[i] != '_') {
            return i;
        }
    }
    Fail("a note without a length", token);
}

}  // namespace

// Reads a letter, an optional '#' or 'b' and one octave digit. "c4" is 12*5 = 60, and "bb3" is
// 10+48 = 58. A 'b' in second place counts as a flat only when another character follows it.
int ParsePitch(std::string_view text) {
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'g') {
        Fail("not a pitch", text);
    }
    int pitch = kSteps[text[0] - 'a'];
    size_t at = 1;
    if (text[at] == '#' || (text[at] == 'b' && text.size() > 2)) {
        pitch += text[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at + 1 != text.size() || !IsDigit(text[at])) {
        Fail("not a pitch", text);
    }
    return pitch + 12 * (text[at] - '0' + 1);
}

// Letters add up and '+' only separates them, while a following dot adds half of the letter's
// length. "h." is three quarters, and 't' and 'x' are thirds and sixths of a quarter. Empty text
// fails.
uint32_t ParseLength(std::string_view text) {
    uint32_t total = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t part = 0;
        switch (text[i]) {
            case 'w':
                part = 4 * kQuarter;
                break;
            case 'h':
                part = 2 * kQuarter;
                break;
            case 'q':
                part = kQuarter;
                break;
            case 'e':
                part = kQuarter / 2;
                break;
            case 's':
                part = kQuarter / 4;
                break;
            case 't':
                part = kQuarter / 3;
                break;
            case 'x':
                part = kQuarter / 6;
                break;
            case '+':
                continue;
            default:
                Fail("not a length", text);
        }
        if (i + 1 < text.size() && text[i + 1] == '.') {
            part += part / 2;
            ++i;
        }
        total += part;
    }
    if (total == 0) {
        Fail("not a length", text);
    }
    return total;
}

uint8_t DynamicVelocity(std::string_view marking) {
    static constexpr std::pair<std::string_view, uint8_t> kMarkings[] = {
        {"pp", 38}, {"p", 52}, {"mp", 66}, {"mf", 80}, {"f", 96}, {"ff", 112}};
    for (const auto& [name, velocity] : kMarkings) {
        if (name == marking) {
            return velocity;
        }
    }
    Fail("not a dynamic", marking);
}

Voice& Voice::Play(std::string_view notation, int transpose) {
    size_t at = 0;
    // Rests and notes advance now_ by their full written length, while Strike sounds the
    // articulated length. The transpose applies only to this call.
    while (at < notation.size()) {
        const size_t end = std::min(notation.find(' ', at), notation.size());
        const std::string_view token = notation.substr(at, end - at);
        at = end + 1;
        if (token.empty() || token == "|") {
            continue;
        }
        if (token[0] == '!') {
            velocity_ = DynamicVelocity(token.substr(1));
        } else if (token[0] == 'r') {
            now_ += ParseLength(token.substr(1));
        } else {
            const size_t split = LengthStart(token);
            const uint32_t length = ParseLength(token.substr(split));
            Strike(token.substr(0, split), length, transpose);
            now_ += length;
        }
    }
    return *this;
}

void Voice::Strike(std::string_view pitches, uint32_t length, int transpose) {
    const auto sounding = static_cast<uint32_t>(std::lround(length * articulation_));
    size_t at = 0;
    // The <= bound lets the pitch after the last '_' be parsed; an empty part, as in "c4__e4",
    // fails in ParsePitch.
    while (at <= pitches.size()) {
        const size_t end = std::min(pitches.find('_', at), pitches.size());
        const int pitch = ParsePitch(pitches.substr(at, end - at)) + transpose;
        track_.notes.push_back({now_, sounding, static_cast<uint8_t>(pitch), velocity_});
        at = end + 1;
    }
}

}  // namespace music_gen
