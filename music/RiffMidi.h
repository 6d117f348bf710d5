#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// RIFF MIDI files ("RIFF" size "RMID", then chunks, one of them "data" holding a Standard
// MIDI File). SDL_mixer does not read the wrapper itself, so the music layer takes the
// inner file out here. No SDL in this file: it is plain byte work, tested and fuzzed alone.

// True when the bytes start like a RIFF file of any form.
bool IsRiffFile(std::span<const uint8_t> file);

// The bytes of the "data" chunk of a RIFF MIDI file, as a view into `file`. Nothing for a damaged
// wrapper: shorter than its header, a RIFF size or a chunk length that runs past the end of the
// file, a form other than "RMID", or no "data" chunk.
std::optional<std::span<const uint8_t>> UnwrapRiffMidi(std::span<const uint8_t> file);

// A RIFF MIDI file holding smf as its "data" chunk (padded to an even length).
std::vector<uint8_t> WrapRiffMidi(std::span<const uint8_t> smf);
