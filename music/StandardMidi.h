#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// What the music layer needs to know about a Standard MIDI File before it hands it to the
// synthesiser. FluidSynth accepts almost any bytes at load time and only finds out while
// playing that they are not music, which would look like a piece that plays silence and
// stops; so the file's structure is walked here first, chunk by chunk and event by event.
// No SDL in this file.
struct MidiSummary {
    uint16_t format = 0;
    uint16_t tracks = 0;
    int16_t division = 0;      // ticks per quarter note (negative: SMPTE timing)
    uint32_t lengthTicks = 0;  // the end of the longest track
    std::string name;          // the first track's name event, if any
};

// The summary of a well-formed file; nothing for anything else (a wrong or short header,
// a chunk or an event running past its end, fewer track chunks than the header names,
// an event that cannot appear in a file).
std::optional<MidiSummary> ScanStandardMidi(std::span<const uint8_t> smf);

// The length of a piece in the performance's music time: 768 per quarter note.
int32_t MusicTimeLength(const MidiSummary& summary);
