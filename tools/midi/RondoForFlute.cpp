/*
 * Composes the flute rondo as eight sections laid end to end, each started at the tick where the
 * previous one ended. Section writes the flute tune through a Voice, then lays chord figures from
 * Harmony.h under it on the bass and on harp and strings as the Colour chooses. Passing the
 * returned end tick into the next call keeps the sections back to back. A ritardando over the last
 * two bars closes the piece.
 */
#include "Harmony.h"
#include "Notation.h"
#include "Pieces.h"

namespace music_gen {
namespace {

// The rondo's refrain in G major and its two episodes, eight bars each; the chords
// change every half bar.
constexpr std::string_view kRefrain =
    "d5e g5e b5e g5e d5q. b4e c5e | d5q. e5e d5e c5e b4e a4e | b4e d5e g5e b5e a5q. g5e | "
    "f#5e e5e d5e c5e b4q a4q | d5e g5e b5e g5e d5q. e5e | f#5e g5e a5e f#5e d5q. c6e | "
    "b5e g5e e5e c5e a4q f#5q | g5h. rq";
// Sixteen chords at half a bar each give the eight bars of the refrain.
constexpr std::string_view kRefrainChords = "G G G D7 G D D D7 G G D D7 Em D7 G G";

constexpr std::string_view kEpisodeD =
    "a5q. f#5e d5q e5q | f#5e g5e a5e b5e a5h | g5q. e5e c#5q d5e e5e | f#5q e5q d5h | "
    "b5q. a5e g5q f#5q | e5e f#5e g5e e5e a5h | g5e f#5e e5e d5e c#5q. d5e | e5h a4h";
constexpr std::string_view kEpisodeDChords = "D Bm D D Em A7 D D G D Em A Em A7 A7 D7";

constexpr std::string_view kEpisodeEm =
    "e5q b4q e5e f#5e g5q | f#5e e5e d#5e e5e b4h | c5q a4q c5e d5e e5q | "
    "d5e c5e b4e a4e b4h | g5q. f#5e e5q b5q | a5e g5e f#5e e5e d#5h | "
    "e5e f#5e g5e a5e b5q b4q | e5h. rq";
constexpr std::string_view kEpisodeEmChords = "Em Em B7 Em Am Am D7 G Em Em Am B7 Em B7 Em Em";

constexpr std::string_view kCoda =
    "g5e d5e b4e d5e g5e b5e d6e b5e | a5e f#5e d5e f#5e a5e c6e b5e a5e | "
    "g5q d5q b4q d5q | g5w";
// Only eight chords, so the coda's section spans four bars, matching its four-bar tune.
constexpr std::string_view kCodaChords = "G G D7 D7 G D7 G G";

// Pointers into the song's tracks, taken from AddTrack; they stay valid while further tracks are
// added.
struct Band {
    Track* flute;
    Track* harp;
    Track* strings;
    Track* bass;
};

// Chooses which of harp and strings join the bass, with which figures, velocities and
// articulations.
enum class Colour { Light, Full, Sustained, Urgent };

// One eight-bar section: the flute's tune over the accompaniment of the given colour.
uint32_t Section(Band& band, uint32_t at, std::string_view tune, std::string_view chords,
                 Colour colour) {
    constexpr uint32_t kHalf = 2 * kQuarter;
    // The flute's Voice is a temporary, so its cursor is discarded; the section's length comes
    // from the bass below.
    Voice(*band.flute, at).Velocity(90).Play(tune);
    // The bass figure's returned tick is the section's end, so the chord string, not the tune,
    // decides where the next section starts.
    const uint32_t end = PlayFigure(*band.bass, at, {chords, kHalf, "0q 2q", 36, 78, 0.55});
    switch (colour) {
        case Colour::Light:
            PlayFigure(*band.harp, at, {chords, kHalf, "0e 1e 2e 3e", 60, 58});
            break;
        case Colour::Full:
            PlayFigure(*band.harp, at, {chords, kHalf, "0e 1e 2e 3e", 60, 58});
            PlayFigure(*band.strings, at, {chords, kHalf, "0_1_2h", 60, 46, 1.0});
            break;
        case Colour::Sustained:
            PlayFigure(*band.strings, at, {chords, kHalf, "0_1_2h", 60, 46, 1.0});
            PlayFigure(*band.harp, at, {chords, kHalf, "0e 2e 1e 2e", 48, 55});
            break;
        case Colour::Urgent:
            PlayFigure(*band.harp, at, {chords, kHalf, "0e 1e 2e 3e", 60, 64});
            PlayFigure(*band.strings, at, {chords, kHalf, "0_1_2e re 0_1_2e re", 60, 52, 0.6});
            break;
    }
    return end;
}

}  // namespace

Song RondoForFlute() {
    constexpr double kTempo = 116;
    Song song("Rondo for Flute", kTempo);
    Band band{};
    // Each instrument gets its own channel, then a program, a volume and a pan.
    band.flute = &song.AddTrack("Flute", 0, 73, 110, 72);
    band.harp = &song.AddTrack("Harp", 1, 46, 92, 44);
    band.strings = &song.AddTrack("Strings", 2, 48, 88, 84);
    band.bass = &song.AddTrack("Pizzicato basses", 3, 45, 100, 58);
    // The form of a rondo: the refrain comes back between the episodes.
    uint32_t at = 0;
    // Refrain, refrain, episode in D, refrain, the E minor episode twice, refrain, then the coda.
    at = Section(band, at, kRefrain, kRefrainChords, Colour::Light);
    at = Section(band, at, kRefrain, kRefrainChords, Colour::Full);
    at = Section(band, at, kEpisodeD, kEpisodeDChords, Colour::Sustained);
    at = Section(band, at, kRefrain, kRefrainChords, Colour::Light);
    at = Section(band, at, kEpisodeEm, kEpisodeEmChords, Colour::Urgent);
    at = Section(band, at, kEpisodeEm, kEpisodeEmChords, Colour::Sustained);
    at = Section(band, at, kRefrain, kRefrainChords, Colour::Full);
    at = Section(band, at, kCoda, kCodaChords, Colour::Full);
    // Eases the last two bars before the final tick down from the opening tempo.
    Ritardando(song, at, kTempo, 2);
    return song;
}

}  // namespace music_gen
