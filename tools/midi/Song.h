#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

// A piece of music as the generator builds it: a tempo map and instrument tracks of notes,
// all timed in ticks of kQuarter to the quarter note.
namespace music_gen {

constexpr uint32_t kQuarter = 480;

struct Note {
    uint32_t start = 0;
    uint32_t length = 0;
    uint8_t pitch = 60;
    uint8_t velocity = 80;
};

struct Track {
    std::string name;
    uint8_t channel = 0;  // 9 is General MIDI percussion
    uint8_t program = 0;  // General MIDI program, 0-based
    uint8_t volume = 100;
    uint8_t pan = 64;
    uint8_t reverb = 40;
    std::vector<Note> notes;
};

struct Song {
    Song() = default;
    Song(std::string songTitle, double tempo) : title(std::move(songTitle)) {
        tempos.emplace_back(0, tempo);
    }

    std::string title;
    uint8_t beatsPerBar = 4;
    std::vector<std::pair<uint32_t, double>> tempos;  // tick, quarter notes a minute
    std::deque<Track> tracks;  // a deque, so that AddTrack's references stay valid
    // Scales every track's channel volume: the fullest passages of a large ensemble must
    // stay clear of clipping at the synthesiser's full gain.
    double level = 1.0;

    uint32_t BarTicks() const { return beatsPerBar * kQuarter; }
    Track& AddTrack(std::string name, uint8_t channel, uint8_t program, uint8_t volume = 100,
                    uint8_t pan = 64);
};

}  // namespace music_gen
