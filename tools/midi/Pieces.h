#pragma once

#include "Song.h"

// The game's five pieces of music, composed for it.
namespace music_gen {

Song RondoForFlute();  // rondosflute.mid: a flute rondo in G major
Song Allegro();        // lallegro.mid: a lively allegro for violin, oboe and strings
Song TechRain();       // techrain.mid: driving electronics with arpeggios like rain
Song Symphony();       // symphony.rmi: a symphonic movement in C minor
Song Cantata();        // cantata.mid: a chorale for choir, organ and strings

// Slows the last bars before `end` down to a close, easing from `bpm`.
void Ritardando(Song& song, uint32_t end, double bpm, int bars);

}  // namespace music_gen
