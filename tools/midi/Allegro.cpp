#include "Harmony.h"
#include "Notation.h"
#include "Pieces.h"

namespace music_gen {
namespace {

// First theme in D major, second theme in A major, and a development that wanders
// through B minor back to the dominant; the chords change every half bar.
constexpr std::string_view kFirstTheme =
    "d5e f#5e a5e d6e c#6s d6s e6s d6s c#6e b5e | a5q f#5q d5q rq | "
    "e5e g5e b5e e6e d6s e6s f#6s e6s d6e c#6e | b5q g5q e5q rq | "
    "a5e b5e c#6e a5e d6e c#6e b5e a5e | g5e a5e b5e g5e c#6e b5e a5e g5e | "
    "f#5s g5s a5s f#5s g5s a5s b5s g5s a5e f#5e e5e c#5e | d5q a4q d5h";
constexpr std::string_view kFirstChords = "D D D D Em A7 Em Em A D Em A7 D A7 D D";

constexpr std::string_view kSecondTheme =
    "c#6h b5e a5e g#5e a5e | b5q. a5e e5h | f#5e g#5e a5e b5e c#6e d6e e6e c#6e | b5h. rq | "
    "d6h c#6e b5e a5e c#6e | b5q. a5e f#5h | e5e a5e c#6e e6e d6e b5e g#5e b5e | a5h. rq";
constexpr std::string_view kSecondChords = "A E7 E E D A E E D A Bm Bm A E7 A A";
// The answer under the second theme, in long notes.
constexpr std::string_view kSecondAnswer =
    "e5w | e5h d5h | d5h e5h | e5h d5h | f#5h e5h | d5w | c#5h d5h | c#5h. rq";

constexpr std::string_view kDevelopment =
    "b4e d5e f#5e b5e a#5s b5s c#6s b5s a#5e f#5e | g5q e5q c#5q rq | "
    "a4e c#5e e5e a5e g5s a5s b5s a5s g5e e5e | f#5q d5q b4q rq | "
    "g5e f#5e e5e d5e c#5e d5e e5e c#5e | f#5e e5e d5e c#5e b4e c#5e d5e b4e | "
    "e5e d5e c#5e b4e a4e b4e c#5e e5e | a5q a4q rh";
constexpr std::string_view kDevelopmentChords = "Bm F# Em A7 A7 A7 D Bm Em A D Bm A7 A7 A7 A7";

constexpr std::string_view kCoda =
    "d6e a5e f#5e a5e d6e a5e f#5e a5e | d6q a5q f#5q a5q | d5e f#5e a5e d6e f#6q e6q | d6w";
constexpr std::string_view kCodaChords = "D D D D D A7 D D";

struct Band {
    Track* violin;
    Track* oboe;
    Track* harpsichord;
    Track* strings;
    Track* cello;
};

// Harpsichord in broken chords and the cello on the beat; the strings hold the harmony
// where the music should sound fuller.
uint32_t Accompany(Band& band, uint32_t at, std::string_view chords, bool strings,
                   int transpose = 0) {
    constexpr uint32_t kHalf = 2 * kQuarter;
    PlayFigure(*band.harpsichord, at, {chords, kHalf, "0e 2e 1e 2e", 60, 56, 0.7, transpose});
    if (strings) {
        PlayFigure(*band.strings, at, {chords, kHalf, "0_1_2h", 60, 44, 1.0, transpose});
    }
    return PlayFigure(*band.cello, at, {chords, kHalf, "0q 0q", 36, 76, 0.6, transpose});
}

}  // namespace

Song Allegro() {
    constexpr double kTempo = 138;
    Song song("L'Allegro", kTempo);
    Band band{};
    band.violin = &song.AddTrack("Violin", 0, 40, 108, 70);
    band.oboe = &song.AddTrack("Oboe", 1, 68, 96, 50);
    band.harpsichord = &song.AddTrack("Harpsichord", 2, 6, 84, 40);
    band.strings = &song.AddTrack("Strings", 3, 48, 84, 88);
    band.cello = &song.AddTrack("Cello", 4, 42, 100, 60);

    uint32_t at = 0;
    // Exposition: each theme twice, the oboe joining the second time.
    Voice(*band.violin, at).Velocity(92).Play(kFirstTheme);
    at = Accompany(band, at, kFirstChords, false);
    Voice(*band.violin, at).Velocity(96).Play(kFirstTheme);
    Voice(*band.oboe, at).Velocity(70).Play(kFirstTheme, -12);
    at = Accompany(band, at, kFirstChords, true);
    Voice(*band.violin, at).Velocity(88).Play(kSecondTheme);
    Voice(*band.oboe, at).Velocity(66).Play(kSecondAnswer);
    at = Accompany(band, at, kSecondChords, false);
    Voice(*band.oboe, at).Velocity(84).Play(kSecondTheme);
    Voice(*band.violin, at).Velocity(64).Play(kSecondAnswer, 12);
    at = Accompany(band, at, kSecondChords, true);
    // Development: the violin, then the oboe leads through the minor keys.
    Voice(*band.violin, at).Velocity(94).Play(kDevelopment);
    at = Accompany(band, at, kDevelopmentChords, true);
    Voice(*band.oboe, at).Velocity(86).Play(kDevelopment);
    Voice(*band.violin, at).Velocity(60).Articulation(1.0).Play(kDevelopment, 12);
    at = Accompany(band, at, kDevelopmentChords, true);
    // Recapitulation: both themes in D major, then the coda.
    Voice(*band.violin, at).Velocity(96).Play(kFirstTheme);
    at = Accompany(band, at, kFirstChords, true);
    Voice(*band.violin, at).Velocity(90).Play(kSecondTheme, -7);
    Voice(*band.oboe, at).Velocity(64).Play(kSecondAnswer, -7);
    at = Accompany(band, at, kSecondChords, true, -7);
    Voice(*band.violin, at).Velocity(100).Play(kFirstTheme);
    Voice(*band.oboe, at).Velocity(72).Play(kFirstTheme, -12);
    at = Accompany(band, at, kFirstChords, true);
    Voice(*band.violin, at).Velocity(100).Play(kCoda);
    Voice(*band.oboe, at).Velocity(74).Play(kCoda, -12);
    at = Accompany(band, at, kCodaChords, true);
    Ritardando(song, at, kTempo, 1);
    return song;
}

}  // namespace music_gen
