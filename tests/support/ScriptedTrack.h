#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "music/Track.h"

class MusicPlayer;

// A piece of music for tests: it loads from any name unless told to fail, plays until
// the test stops it, and writes "play <piece>" and "release <piece>" into a log the
// test keeps.
class ScriptedTrack final : public Track {
  public:
    ScriptedTrack(std::vector<std::string>& log, bool loads) : log_(log), loads_(loads) {}
    ~ScriptedTrack() override { log_.push_back("release " + Piece()); }

    bool Load(MusicPlayer&, const std::string& path) override {
        file = path;
        return loads_;
    }
    bool Prepare() override {
        ++prepares;
        return loads_;
    }
    void Play() override {
        ++plays;
        playing = true;
        log_.push_back("play " + Piece());
    }
    bool Playing() const override { return playing; }
    void Stop() override { playing = false; }

    // The file's name without its folder and extension.
    std::string Piece() const { return std::filesystem::path(file).stem().string(); }

    std::string file;  // as given to Load
    int prepares = 0;  // Play prepares by itself: this counts only the calls made ahead
    int plays = 0;
    bool playing = false;

  private:
    std::vector<std::string>& log_;
    bool loads_;
};
