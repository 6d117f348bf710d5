/*
 * Composes the electronic piece as nine eight-bar parts described by a table. EightBars renders
 * each Part onto six tracks: the rain arpeggio and its later, softer echo, a pad, an optional
 * bass, an optional lead and a drum pattern picked by PlayBeat. Unlike the other pieces it
 * advances by exactly eight bars per part rather than by a figure's returned tick. The piece ends
 * with a one-bar ritardando.
 */
#include "Harmony.h"
#include "Notation.h"
#include "Pieces.h"

namespace music_gen {
namespace {

// A minor, one chord a bar. The arpeggio falls and rises in sixteenths like rain on
// glass; a second, softer one answers a dotted eighth later from the other side.
constexpr std::string_view kVerse = "Am F C G Am F C G";
constexpr std::string_view kTurn = "Am F G Em Am F G Em";
constexpr std::string_view kBreak = "F G Am Am F G Em Em";
// Sixteen sixteenths fill one four-beat bar, so the arpeggio repeats once per chord.
constexpr std::string_view kRain = "4s 2s 3s 1s 2s 0s 1s 2s 5s 3s 4s 2s 3s 1s 2s 3s";

constexpr std::string_view kHook =
    "a5q. c6e b5e a5e e5q | f5q. a5e c6q a5q | g5e e5e c5e e5e g5q c6q | b5q. a5e g5h | "
    "a5e b5e c6e e6e d6q c6q | a5q. c6e f6q e6q | e6e d6e c6e g5e e5q g5q | "
    "b5e a5e g5e b5e d6q b5q";
constexpr std::string_view kTurnTune =
    "e6h d6q c6q | c6h a5q f5q | g5q. a5e b5q d6q | e6w | "
    "e6q. d6e c6e b5e a5q | a5q f5q a5q c6q | d6q. c6e b5q g5q | g5h b5h";

// Key numbers on the General MIDI percussion channel the drum track uses.
constexpr uint8_t kKick = 36, kClap = 39, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kRide = 51,
                  kCrash = 49;

struct Band {
    Track* rain;
    Track* echo;
    Track* pad;
    Track* bass;
    Track* lead;
    Track* drums;
};

enum class Drums { None, Hats, Build, Full };

// Each pattern string has sixteen steps per bar. Build splits the eight bars: six of kick and
// hats, then two of kick and snare starting six bars in.
void PlayBeat(Track& drums, uint32_t at, uint32_t bar, Drums kind) {
    switch (kind) {
        case Drums::None:
            break;
        case Drums::Hats:
            PlayDrums(drums, at, 8, bar, {{kClosedHat, "..x...x...x...x."}}, 62);
            break;
        case Drums::Build:
            PlayDrums(drums, at, 6, bar,
                      {{kKick, "x...x...x...x..."}, {kClosedHat, "..x...x...x...x."}}, 76);
            PlayDrums(drums, at + 6 * bar, 2, bar,
                      {{kKick, "x...x...x...x..."}, {kSnare, "x.x.x.x.xxxxXXXX"}}, 70);
            break;
        case Drums::Full:
            // A single crash marks only the first bar of a full part.
            PlayDrums(drums, at, 1, bar, {{kCrash, "X..............."}}, 80);
            PlayDrums(drums, at, 8, bar,
                      {{kKick, "x...x...x...x..."},
                       {kClap, "....x.......x..."},
                       {kClosedHat, "o.x.o.x.o.x.o.x."},
                       {kOpenHat, "..............x."},
                       {kRide, "x...x...x...x..."}},
                      80);
            break;
    }
}

// Unset fields give a rain velocity of 62, bass on and an empty tune, meaning no lead.
struct Part {
    std::string_view chords;
    Drums drums;
    std::string_view tune;  // empty: no lead
    uint8_t rain = 62;
    bool bass = true;
};

uint32_t EightBars(const Song& song, Band& band, uint32_t at, const Part& part) {
    const uint32_t bar = song.BarTicks();
    PlayFigure(*band.rain, at, {part.chords, bar, kRain, 60, part.rain, 0.8});
    // The echo starts 360 ticks late, a dotted eighth, one octave higher and 22 softer; with the
    // table's values the lowest is 54 - 22 = 32, so the subtraction does not wrap.
    PlayFigure(*band.echo, at + 3 * kQuarter / 4,
               {part.chords, bar, kRain, 72, static_cast<uint8_t>(part.rain - 22), 0.6});
    // One whole-note chord per bar holds under the arpeggios.
    PlayFigure(*band.pad, at, {part.chords, bar, "0_1_2w", 48, 50, 1.0});
    if (part.bass) {
        PlayFigure(*band.bass, at, {part.chords, bar, "0e 0e 3e 0e 0e 3e 0e 2e", 36, 88, 0.7});
    }
    if (!part.tune.empty()) {
        // The lead plays the tune an octave below as written.
        Voice(*band.lead, at).Velocity(82).Articulation(0.85).Play(part.tune, -12);
    }
    PlayBeat(*band.drums, at, bar, part.drums);
    // The part's length is fixed at eight bars whatever the figures return, so every chord string
    // here must be eight chords long.
    return at + 8 * bar;
}

}  // namespace

Song TechRain() {
    constexpr double kTempo = 126;
    Song song("Tech Rain", kTempo);
    Band band{};
    band.rain = &song.AddTrack("Rain arpeggio", 0, 98, 92, 38);
    band.echo = &song.AddTrack("Rain echo", 1, 108, 80, 92);
    band.pad = &song.AddTrack("Pad", 2, 89, 84, 64);
    band.bass = &song.AddTrack("Synth bass", 3, 38, 100, 64);
    band.lead = &song.AddTrack("Saw lead", 4, 81, 84, 64);
    band.drums = &song.AddTrack("Drums", 9, 0, 100, 64);

    // Nine parts of eight bars: the rain alone, the build, the hook twice, a break, the turn
    // twice, the hook again and a closing with only hats.
    const Part parts[] = {
        {kVerse, Drums::None, {}, 58, false},  // the rain alone
        {kVerse, Drums::Build, {}},            // bass and beat come in
        {kVerse, Drums::Full, kHook},
        {kVerse, Drums::Full, kHook},
        {kBreak, Drums::Hats, {}, 66, false},  // a break in the clouds
        {kTurn, Drums::Full, kTurnTune},
        {kTurn, Drums::Full, kTurnTune},
        {kVerse, Drums::Full, kHook},
        {kVerse, Drums::Hats, {}, 54, false},  // and the rain again
    };
    uint32_t at = 0;
    for (const Part& part : parts) {
        at = EightBars(song, band, at, part);
    }
    // Only the last bar slows down.
    Ritardando(song, at, kTempo, 1);
    return song;
}

}  // namespace music_gen
