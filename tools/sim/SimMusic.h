#pragma once

#include <string>

#include "music/Track.h"
#include "music/MusicPlayer.h"

// The simulator's music: a performance that opens no audio device, and tracks that load
// from any name and never stop playing, so the playlist never moves on.
class SilentPerformance : public MusicPlayer {
  public:
    bool Startup(WindowHandle) override {
        started_ = true;
        return true;
    }
    void Volume(int32_t value) override {
        if (value <= 0) {
            volume_ = value;
        }
    }
};

class EndlessTrack final : public Track {
  public:
    bool Load(MusicPlayer&, const std::string&) override { return true; }
    void Play() override {}
    bool Playing() const override { return true; }
    void Stop() override {}
};
