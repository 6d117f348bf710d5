/*
 * Composes the C minor movement on seven tracks. Each passage starts one or more melody Voices at
 * the current tick and then calls Accompany, which lays the chord figures on basses, strings,
 * horns and timpani for the chosen Texture and returns the tick where the passage ends; that tick
 * starts the next passage. The passages run: horn-call introduction, first theme twice, second
 * theme twice, development, first theme for all, coda, then a two-bar ritardando. The Voices must
 * be placed before Accompany moves `at` on, since both start from the same tick.
 */
#include "Harmony.h"
#include "Notation.h"
#include "Pieces.h"

namespace music_gen {
namespace {

// C minor: a heroic first theme, a singing second theme in E-flat major for the
// woodwinds, a development that climbs through F minor to the dominant, and a close.
constexpr std::string_view kFirstTheme =
    "c5q. g4e c5q eb5q | g5h. f5e eb5e | d5q. eb5e f5q d5q | eb5h c5h | "
    "ab5q. g5e f5q eb5q | d5q. eb5e f5q g5q | ab5q g5q f5q d5q | c5w";
// Sixteen chords at half a bar each make eight bars, matching the theme.
constexpr std::string_view kFirstChords = "Cm Cm Cm Cm G G7 Cm Cm Fm Cm G G7 Fm G7 Cm Cm";

constexpr std::string_view kSecondTheme =
    "g5h f5q eb5q | f5q. g5e ab5h | bb5q. ab5e g5q f5q | g5h. rq | "
    "c6h bb5q ab5q | g5q. f5e eb5q g5q | f5q. eb5e d5q f5q | eb5h. rq";
constexpr std::string_view kSecondChords = "Eb Bb Bb Fm Eb Bb7 Eb Eb Ab Ab Eb Eb Bb Bb7 Eb Eb";

// The motto is two bars and the climb four, so the motto twice plus the climb fill the
// development's sixteen half-bar chords.
constexpr std::string_view kMotto = "c5q. g4e c5q eb5q | g5h. f5e eb5e";
constexpr std::string_view kClimb = "ab5q g5q f5q eb5q | d5q eb5q f5q g5q | ab5q b5q c6q d6q | g5w";
constexpr std::string_view kDevelopmentChords = "Fm Fm Fm Fm Gm Gm G G7 Fm Cm G G7 Bdim Cm G G7";

// Eight half-bar chords make four bars, matching the four-bar horn call.
constexpr std::string_view kIntroChords = "Cm Cm Cm Cm Ab Ab G G7";
constexpr std::string_view kHornCall = "g4h c5h | eb5h d5h | c5h ab4h | g4w";
// Six bars of tune against twelve half-bar chords.
constexpr std::string_view kCoda =
    "c5q. g4e c5q eb5q | g5h c6h | ab5h g5q. f5e | g5h b4h | c5w | c5w";
constexpr std::string_view kCodaChords = "Cm Cm Cm Cm Fm Fm G G7 G G7 Cm Cm";

// Timpani are set as a program on channel 6 instead of percussion channel 9, so their figure is
// pitched from the chords.
constexpr uint8_t kTimpaniProgram = 47;

struct Orchestra {
    Track* violins;
    Track* strings;
    Track* woodwinds;
    Track* horns;
    Track* brass;
    Track* basses;
    Track* timpani;
};

enum class Texture { Intro, Calm, Moving, Tutti, Close };

// The basses play in every texture, and their figure's returned tick is the passage's end. The
// calm textures hold a half note per chord; the others repeat the root in quarters.
uint32_t Accompany(Orchestra& o, uint32_t at, std::string_view chords, Texture texture) {
    constexpr uint32_t kHalf = 2 * kQuarter;
    const bool calm = texture == Texture::Calm || texture == Texture::Intro;
    const uint32_t end =
        PlayFigure(*o.basses, at, {chords, kHalf, calm ? "0h" : "0q 0q", 36, 80, 0.9});
    switch (texture) {
        case Texture::Intro:
            PlayFigure(*o.strings, at, {chords, kHalf, "0_1_2h", 48, 50, 1.0});
            PlayFigure(*o.timpani, at, {chords, kHalf, "0s", 36, 50, 0.5});
            break;
        case Texture::Calm:
            PlayFigure(*o.strings, at, {chords, kHalf, "0_1_2h", 60, 46, 1.0});
            break;
        case Texture::Moving:
            PlayFigure(*o.strings, at, {chords, kHalf, "0e 1e 2e 1e", 48, 58, 0.9});
            PlayFigure(*o.horns, at, {chords, kHalf, "1_2h", 48, 52, 1.0});
            break;
        case Texture::Tutti:
            PlayFigure(*o.strings, at, {chords, kHalf, "0s 1s 2s 1s", 60, 60, 0.9});
            PlayFigure(*o.horns, at, {chords, kHalf, "1_2h", 48, 64, 1.0});
            PlayFigure(*o.timpani, at, {chords, kHalf, "0q rq", 36, 82, 0.5});
            break;
        case Texture::Close:
            PlayFigure(*o.strings, at, {chords, kHalf, "0_1_2h", 48, 64, 1.0});
            PlayFigure(*o.horns, at, {chords, kHalf, "1_2h", 48, 66, 1.0});
            PlayFigure(*o.timpani, at, {chords, kHalf, "0q 0e 0e", 36, 80, 0.5});
            break;
    }
    return end;
}

}  // namespace

Song Symphony() {
    constexpr double kTempo = 96;
    Song song("Symphony in C minor", kTempo);
    // Lowers every channel volume; the violins' 108 is written as 59.
    song.level = 0.55;
    Orchestra o{};
    o.violins = &song.AddTrack("Violins", 0, 48, 108, 50);
    o.strings = &song.AddTrack("Strings", 1, 49, 92, 76);
    o.woodwinds = &song.AddTrack("Flute", 2, 73, 100, 60);
    o.horns = &song.AddTrack("Horns", 3, 60, 88, 70);
    o.brass = &song.AddTrack("Brass", 4, 61, 96, 84);
    o.basses = &song.AddTrack("Basses", 5, 43, 104, 64);
    o.timpani = &song.AddTrack("Timpani", 6, kTimpaniProgram, 96, 64);
    // Four beats of 480 ticks: 1920 ticks a bar.
    const uint32_t bar = song.BarTicks();

    uint32_t at = 0;
    // Introduction: the horns call over a swelling chord and a timpani roll.
    Voice(*o.horns, at).Velocity(76).Articulation(1.0).Play(kHornCall);
    at = Accompany(o, at, kIntroChords, Texture::Intro);
    // The first theme, strings and then brass.
    Voice(*o.violins, at).Velocity(90).Articulation(0.97).Play(kFirstTheme);
    at = Accompany(o, at, kFirstChords, Texture::Moving);
    // The repeat of the first theme doubles it: brass an octave below, violins an octave above,
    // over the tutti texture.
    Voice(*o.brass, at).Velocity(92).Articulation(0.95).Play(kFirstTheme, -12);
    Voice(*o.violins, at).Velocity(76).Play(kFirstTheme, 12);
    at = Accompany(o, at, kFirstChords, Texture::Tutti);
    // The second theme: the flute, then the violins with the flute above.
    Voice(*o.woodwinds, at).Velocity(88).Articulation(1.0).Play(kSecondTheme);
    at = Accompany(o, at, kSecondChords, Texture::Calm);
    Voice(*o.violins, at).Velocity(86).Articulation(1.0).Play(kSecondTheme);
    // The flute doubles the violins an octave higher and more softly.
    Voice(*o.woodwinds, at).Velocity(70).Articulation(1.0).Play(kSecondTheme, 12);
    at = Accompany(o, at, kSecondChords, Texture::Moving);
    // Development: the motto in F minor and G minor, then the climb to the dominant.
    Voice(*o.violins, at).Velocity(92).Play(kMotto, 5).Play(kMotto, 7).Play(kClimb);
    // Four bars in is where the climb begins, after the two two-bar mottos; the brass join it an
    // octave lower.
    Voice(*o.brass, at + 4 * bar).Velocity(86).Play(kClimb, -12);
    at = Accompany(o, at, kDevelopmentChords, Texture::Tutti);
    // The first theme for everyone, and the close.
    Voice(*o.violins, at).Velocity(100).Play(kFirstTheme);
    Voice(*o.brass, at).Velocity(96).Play(kFirstTheme, -12);
    Voice(*o.woodwinds, at).Velocity(76).Play(kFirstTheme, 12);
    at = Accompany(o, at, kFirstChords, Texture::Tutti);
    Voice(*o.violins, at).Velocity(100).Articulation(1.0).Play(kCoda);
    Voice(*o.brass, at).Velocity(96).Articulation(1.0).Play(kCoda, -12);
    // The coda's chords end the piece; the ritardando then eases its last two bars.
    at = Accompany(o, at, kCodaChords, Texture::Close);
    Ritardando(song, at, kTempo, 2);
    return song;
}

}  // namespace music_gen
