/*
 * Builds fixture MIDI files with the game's own SMF writer, plus helpers that cut a file short and
 * turn a description into a test name.
 */
#include "MidiFixtures.h"

#include <cctype>
#include <fstream>
#include <random>

#include "tools/midi/SmfWriter.h"

namespace midi_fixtures {

std::vector<uint8_t> OneNote(uint32_t ticks) {
    music_gen::Song song("One note", 120.0);
    song.AddTrack("Flute", 0, 73).notes.push_back({0, ticks, 72, 90});
    return music_gen::WriteSmf(song);
}

std::vector<uint8_t> Cut(std::vector<uint8_t> file, size_t keep) {
    // A keep larger than the file pads it with zero bytes instead.
    file.resize(keep);
    return file;
}

std::string CaseName(const char* what) {
    std::string name = what;
    for (char& c : name) {
        // The cast to unsigned char keeps isalnum defined for bytes above 127.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

}  // namespace midi_fixtures
