#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Song.h"

// Chords and the accompaniment figures built on them.
namespace music_gen {

struct Chord {
    int root = 0;                // pitch class, 0 = C
    std::vector<int> intervals;  // above the root, ascending, starting with 0
};

// "C", "F#m", "Bb7", "Gmaj7", "Am7", "Bdim", "Dsus4", "Esus2", "Caug".
Chord ParseChord(std::string_view symbol);

// Tone index of a chord stacked upwards from its root in the octave starting at the
// given C (60 = middle C): 0 the root, 1 the next chord tone, n the root an octave up,
// -1 the top tone an octave down.
int ChordTone(const Chord& chord, int index, int octaveC);

// A figure of chord-tone indices ("0e 2e 1e 2e", "0_1_2h", "rq -1q"; lengths as in the
// note notation) played over each chord of a progression ("C G Am F", each chord lasting
// `each` ticks), restarting with every chord and cut off at its end.
struct Figure {
    std::string_view chords;
    uint32_t each = 0;
    std::string_view pattern;
    int octaveC = 48;
    uint8_t velocity = 70;
    double articulation = 0.9;
    int transpose = 0;
};
// Returns the tick after the last chord.
uint32_t PlayFigure(Track& track, uint32_t start, const Figure& figure);

// The alto, tenor and bass of a four-part chorale: for each chord of the progression
// the voices take chord tones below the melody note that sounds when the chord starts.
void Harmonize(const Track& soprano, Track& alto, Track& tenor, Track& bass, uint32_t start,
               std::string_view chords, uint32_t each, uint8_t velocity);

// A drum grid: for each percussion note a row of steps, 'X' accented, 'x' played, 'o'
// soft, '.' silent, the row spread evenly over one bar and repeated for `bars` bars.
struct DrumRow {
    uint8_t note;
    std::string_view steps;
};
void PlayDrums(Track& track, uint32_t start, int bars, uint32_t barTicks,
               const std::vector<DrumRow>& rows, uint8_t velocity);

}  // namespace music_gen
