#pragma once

#include <cstdint>
#include <string_view>

#include "Song.h"

// The note notation of the pieces. Tokens are separated by blanks:
//   c5q  f#4e.  bb3h+q     a pitch (letter, optional # or b, octave; c4 is middle C) and a
//                          length: w h q e s (whole to sixteenth), t (eighth triplet),
//                          x (sixteenth triplet), each optionally dotted, summed with '+'
//   c4_e4_g4h              several pitches struck together
//   rq                     a rest
//   !p !mp !mf !f !ff      the loudness of the notes that follow
//   |                      a bar line, for the reader only
namespace music_gen {

int ParsePitch(std::string_view text);        // MIDI note number
uint32_t ParseLength(std::string_view text);  // ticks
uint8_t DynamicVelocity(std::string_view marking);

// A cursor that writes notation into a track.
class Voice final {
  public:
    explicit Voice(Track& track, uint32_t start = 0) : track_(track), now_(start) {}

    // Appends the notes at the cursor, transposed by the given semitones.
    Voice& Play(std::string_view notation, int transpose = 0);
    // How much of each written length sounds: 1 legato, 0.5 staccato.
    Voice& Articulation(double fraction) {
        articulation_ = fraction;
        return *this;
    }
    Voice& Velocity(uint8_t velocity) {
        velocity_ = velocity;
        return *this;
    }
    uint32_t Now() const { return now_; }

  private:
    void Strike(std::string_view pitches, uint32_t length, int transpose);

    Track& track_;
    uint32_t now_;
    uint8_t velocity_ = 85;
    double articulation_ = 0.92;
};

}  // namespace music_gen
