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
    file.resize(keep);
    return file;
}

std::string CaseName(const char* what) {
    std::string name = what;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

TempFolder::TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("wt-music-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const auto file = path_ / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

}  // namespace midi_fixtures
