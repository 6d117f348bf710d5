#include "Harmony.h"
#include "Notation.h"
#include "Pieces.h"

namespace music_gen {
namespace {

// A chorale in F major in two strains, sung in four parts; the chords change every
// half bar.
constexpr std::string_view kFirstStrain =
    "c5q f5q g5q a5q | bb5q a5q g5h | a5q c6q bb5q a5q | g5q g5q f5h | "
    "a5q a5q g5q f5q | e5q f5q g5h | a5q bb5q g5q. f5e | f5w";
constexpr std::string_view kFirstChords = "F C Bb C F Gm C7 F F C Am C Dm C7 F F";
constexpr std::string_view kOpening =
    "c5q f5q g5q a5q | bb5q a5q g5h | a5q c6q bb5q a5q | g5q g5q f5h";
constexpr std::string_view kOpeningChords = "F C Bb C F Gm C7 F";

constexpr std::string_view kSecondStrain =
    "c6q c6q a5q f5q | bb5q a5q g5h | a5q g5q f5q e5q | d5h c5h | "
    "f5q g5q a5q bb5q | c6h bb5q a5q | g5q a5q g5q. f5e | f5w";
constexpr std::string_view kSecondChords = "F Dm Bb C F Dm Gm C Dm F Am Bb C C7 F F";
constexpr std::string_view kInterlude = "f5q g5q a5q bb5q | c6h bb5q a5q | g5q a5q g5q. f5e | f5w";
constexpr std::string_view kInterludeChords = "Dm F Am Bb C C7 F F";

constexpr std::string_view kAmen = "f5h f5h | f5w";
constexpr std::string_view kAmenChords = "Bb F F F";

struct Ensemble {
    Track* soprano;
    Track* alto;
    Track* tenor;
    Track* bass;
    Track* organ;
    Track* pedal;
    Track* strings;
};

// The organ's chords and pedal under a passage; returns its end.
uint32_t Organ(Ensemble& e, uint32_t at, std::string_view chords, uint8_t velocity) {
    constexpr uint32_t kHalf = 2 * kQuarter;
    PlayFigure(*e.organ, at, {chords, kHalf, "0_1_2h", 48, velocity, 1.0});
    return PlayFigure(*e.pedal, at,
                      {chords, kHalf, "0h", 36, static_cast<uint8_t>(velocity + 10), 1.0});
}

// One strain sung in four parts over the organ; with strings, they add a moving line.
uint32_t Verse(Ensemble& e, uint32_t at, std::string_view tune, std::string_view chords,
               bool strings, uint8_t velocity) {
    Track sung;
    Voice(sung, at).Velocity(velocity).Articulation(0.97).Play(tune);
    e.soprano->notes.insert(e.soprano->notes.end(), sung.notes.begin(), sung.notes.end());
    Harmonize(sung, *e.alto, *e.tenor, *e.bass, at, chords, 2 * kQuarter,
              static_cast<uint8_t>(velocity - 12));
    if (strings) {
        PlayFigure(*e.strings, at, {chords, 2 * kQuarter, "2q 1q", 60, 50, 1.0});
    }
    return Organ(e, at, chords, 52);
}

}  // namespace

Song Cantata() {
    constexpr double kTempo = 68;
    Song song("Cantata", kTempo);
    song.level = 0.85;
    Ensemble e{};
    e.soprano = &song.AddTrack("Sopranos", 0, 52, 104, 56);
    e.alto = &song.AddTrack("Altos", 1, 52, 92, 44);
    e.tenor = &song.AddTrack("Tenors", 2, 53, 92, 84);
    e.bass = &song.AddTrack("Basses", 3, 52, 96, 72);
    e.organ = &song.AddTrack("Organ", 4, 19, 80, 64);
    e.pedal = &song.AddTrack("Organ pedal", 5, 19, 84, 64);
    e.strings = &song.AddTrack("Strings", 6, 48, 84, 64);
    for (Track* voices : {e.soprano, e.alto, e.tenor, e.bass}) {
        voices->reverb = 70;
    }

    uint32_t at = 0;
    // The organ gives out the opening of the chorale alone.
    Voice(*e.organ, at).Velocity(64).Play(kOpening);
    PlayFigure(*e.pedal, at, {kOpeningChords, 2 * kQuarter, "0h", 36, 58, 1.0});
    at += 4 * song.BarTicks();
    at = Verse(e, at, kFirstStrain, kFirstChords, false, 84);
    at = Verse(e, at, kSecondStrain, kSecondChords, false, 84);
    // A string interlude on the end of the second strain.
    Voice(*e.strings, at).Velocity(70).Articulation(1.0).Play(kInterlude);
    at = Organ(e, at, kInterludeChords, 44);
    at = Verse(e, at, kFirstStrain, kFirstChords, true, 94);
    at = Verse(e, at, kSecondStrain, kSecondChords, true, 96);
    at = Verse(e, at, kAmen, kAmenChords, true, 90);
    Ritardando(song, at, kTempo, 2);
    return song;
}

}  // namespace music_gen
