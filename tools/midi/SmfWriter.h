#pragma once

#include <cstdint>
#include <vector>

#include "Song.h"

namespace music_gen {

// The song as a Standard MIDI File of format 1: a conductor track with the title, the
// time signature and the tempo map, then one track per instrument.
std::vector<uint8_t> WriteSmf(const Song& song);

}  // namespace music_gen
