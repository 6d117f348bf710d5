#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

// Small music files for the tests, written with the game's own MIDI writer.
namespace midi_fixtures {

// A Standard MIDI File with one flute note of the given length (480 ticks to the quarter
// at 120 quarter notes a minute, so 240 ticks last a quarter of a second).
std::vector<uint8_t> OneNote(uint32_t ticks = 240);

// A file the readers must refuse, with what is wrong with it.
struct BadFile {
    const char* what;
    std::vector<uint8_t> bytes;
};

// The first `keep` bytes of a file.
std::vector<uint8_t> Cut(std::vector<uint8_t> file, size_t keep);

// What a test case is about, as a test name: letters and digits, the rest underscores.
std::string CaseName(const char* what);

}  // namespace midi_fixtures
