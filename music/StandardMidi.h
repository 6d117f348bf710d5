#pragma once

#include <cstdint>
#include <span>

// Whether bytes are a well-formed Standard MIDI File, checked before the music layer hands
// them to the synthesiser. FluidSynth accepts almost any bytes at load time and only finds
// out while playing that they are not music, which would look like a piece that plays
// silence and stops; so the file's structure is walked here first, chunk by chunk and
// event by event. False for a wrong or short header, a chunk or an event running past its
// end, fewer track chunks than the header names, or an event that cannot appear in a
// file. No SDL in this file.
bool IsStandardMidi(std::span<const uint8_t> smf);
