/*
 * Turns chord symbols and pattern strings into notes appended to a Track. ParseChord gives a root
 * pitch class and intervals, and ChordTone turns a signed tone index into a MIDI pitch. PlayFigure
 * cycles a parsed pattern through each chord's span. Harmonize picks alto, tenor and bass tones
 * under whichever soprano note sounds at each chord change. PlayDrums lays out step grids bar by
 * bar. Every function here appends notes and never sorts or removes any.
 */
#include "Harmony.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Notation.h"

namespace music_gen {
namespace {

// Splits on single spaces and drops empty words and bar lines, so "C G | Am" gives C, G, Am. The
// views point into text, so text must outlive the result.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at && text.substr(at, end - at) != "|") {
            words.push_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

// Rounds toward negative infinity, so FloorDiv(-1, 3) is -1 where -1/3 is 0; this puts negative
// tone indices in the octave below. b is assumed positive.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// One figure token: chord-tone indices joined by '_', then a length; or a rest.
struct FigureStep {
    std::vector<int> tones;  // empty for a rest
    uint32_t length = 0;
};

// "0_1_2h" gives tones {0,1,2} and a half-note length, and "-1q" gives tone -1. A missing index
// makes std::stoi throw, and a token with no length letters fails in ParseLength.
FigureStep ParseStep(std::string_view token) {
    FigureStep step;
    if (token[0] == 'r') {
        step.length = ParseLength(token.substr(1));
        return step;
    }
    size_t at = 0;
    while (true) {
        size_t end = at;
        if (end < token.size() && token[end] == '-') {
            ++end;
        }
        while (end < token.size() && std::isdigit(static_cast<unsigned char>(token[end]))) {
            ++end;
        }
        step.tones.push_back(std::stoi(std::string(token.substr(at, end - at))));
        if (end < token.size() && token[end] == '_') {
            at = end + 1;
            continue;
        }
        step.length = ParseLength(token.substr(end));
        return step;
    }
}

// The highest melody note sounding at the tick, or the fallback during a rest.
int SoundingPitch(const Track& melody, uint32_t tick, int fallback) {
    int pitch = -1;
    for (const Note& n : melody.notes) {
        // Notes shorter than a sixteenth are counted as a sixteenth, so even a zero-length note
        // sounds at its own start tick.
        if (n.start <= tick && tick < n.start + std::max(n.length, kQuarter / 4)) {
            pitch = std::max<int>(pitch, n.pitch);
        }
    }
    return pitch < 0 ? fallback : pitch;
}

// The highest tone of the chord strictly below `below`, and not below `floor`.
int ToneBelow(const Chord& chord, int below, int floor) {
    // Steps down one semitone at a time, matching pitch classes. For F major (root 5) with below
    // 70, it returns 69. If no chord tone lies above floor, floor itself is returned, chord tone
    // or not.
    for (int p = below - 1; p > floor; --p) {
        for (int i : chord.intervals) {
            if ((chord.root + i) % 12 == p % 12) {
                return p;
            }
        }
    }
    return floor;
}

}  // namespace

Chord ParseChord(std::string_view symbol) {
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};
    if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') {
        throw std::runtime_error("not a chord: '" + std::string(symbol) + "'");
    }
    Chord chord;
    chord.root = kSteps[symbol[0] - 'A'];
    size_t at = 1;
    // Allows one accidental; the +12 modulo wraps Cb to 11 and B# to 0.
    if (at < symbol.size() && (symbol[at] == '#' || symbol[at] == 'b')) {
        chord.root += symbol[at] == '#' ? 1 : -1;
        ++at;
    }
    chord.root = (chord.root + 12) % 12;
    static const std::pair<std::string_view, std::vector<int>> kQualities[] = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},
        {"sus4", {0, 5, 7}},   {"sus2", {0, 2, 7}},     {"aug", {0, 4, 8}}};
    // The rest of the symbol must match a quality exactly, so "Cmaj" throws; the empty quality is
    // the major triad.
    for (const auto& [quality, intervals] : kQualities) {
        if (symbol.substr(at) == quality) {
            chord.intervals = intervals;
            return chord;
        }
    }
    throw std::runtime_error("not a chord: '" + std::string(symbol) + "'");
}

// Take C major (root 0, intervals 0 4 7) at octaveC 48. Index 3 falls in octave 1, giving 48+0+12
// = 60. Index -1 falls in octave -1, giving 48+7-12 = 43.
int ChordTone(const Chord& chord, int index, int octaveC) {
    const int n = static_cast<int>(chord.intervals.size());
    const int octave = FloorDiv(index, n);
    return octaveC + chord.root + chord.intervals[index - octave * n] + 12 * octave;
}

uint32_t PlayFigure(Track& track, uint32_t start, const Figure& figure) {
    std::vector<FigureStep> steps;
    for (std::string_view token : Words(figure.pattern)) {
        steps.push_back(ParseStep(token));
    }
    uint32_t chordStart = start;
    for (std::string_view symbol : Words(figure.chords)) {
        const Chord chord = ParseChord(symbol);
        const uint32_t chordEnd = chordStart + figure.each;
        uint32_t now = chordStart;
        // Each chord restarts at step 0, and a step that crosses the chord's end is cut to fit.
        // With each two quarters and "0q.", the second step keeps a third of its length.
        // ParseLength never returns 0, so the loop always advances.
        for (size_t i = 0; now < chordEnd && !steps.empty(); i = (i + 1) % steps.size()) {
            const FigureStep& step = steps[i];
            const uint32_t length = std::min(step.length, chordEnd - now);
            const auto sounding = static_cast<uint32_t>(std::lround(length * figure.articulation));
            for (int tone : step.tones) {
                const int pitch = ChordTone(chord, tone, figure.octaveC) + figure.transpose;
                track.notes.push_back(
                    {now, sounding, static_cast<uint8_t>(pitch), figure.velocity});
            }
            now += length;
        }
        chordStart = chordEnd;
    }
    return chordStart;
}

// Starts from 72 and keeps the last soprano pitch through rests. For F with soprano 72: alto
// ToneBelow(70, 53) = 69, tenor ToneBelow(67, 47) = 65, bass 40+1 = 41. Each note sounds for each
// less a sixteenth of it.
void Harmonize(const Track& soprano, Track& alto, Track& tenor, Track& bass, uint32_t start,
               std::string_view chords, uint32_t each, uint8_t velocity) {
    uint32_t now = start;
    int melody = 72;
    for (std::string_view symbol : Words(chords)) {
        const Chord chord = ParseChord(symbol);
        melody = SoundingPitch(soprano, now, melody);
        const int altoPitch = ToneBelow(chord, melody - 2, 53);
        const int tenorPitch = ToneBelow(chord, altoPitch - 2, 47);
        const int bassPitch = 40 + ((chord.root - 4 + 12) % 12);  // the root, E2 to D#3
        const uint32_t sounding = each - each / 16;
        for (auto [track, pitch] : {std::pair{&alto, altoPitch}, std::pair{&tenor, tenorPitch},
                                    std::pair{&bass, bassPitch}}) {
            track->notes.push_back({now, sounding, static_cast<uint8_t>(pitch), velocity});
        }
        now += each;
    }
}

void PlayDrums(Track& track, uint32_t start, int bars, uint32_t barTicks,
               const std::vector<DrumRow>& rows, uint8_t velocity) {
    for (int bar = 0; bar < bars; ++bar) {
        const uint32_t barStart = start + static_cast<uint32_t>(bar) * barTicks;
        for (const DrumRow& row : rows) {
            const uint32_t step = barTicks / static_cast<uint32_t>(row.steps.size());
            for (size_t i = 0; i < row.steps.size(); ++i) {
                const char c = row.steps[i];
                if (c == '.') {
                    continue;
                }
                // 'X' adds 20 and 'o' subtracts 25, and the clamp keeps the result in 1..127, so a
                // soft hit at velocity 20 becomes 1. Each row spaces its steps by barTicks over
                // its own step count.
                const int v = c == 'X' ? velocity + 20 : c == 'o' ? velocity - 25 : velocity;
                track.notes.push_back({barStart + static_cast<uint32_t>(i) * step, step / 2,
                                       row.note, static_cast<uint8_t>(std::clamp(v, 1, 127))});
            }
        }
    }
}

}  // namespace music_gen
