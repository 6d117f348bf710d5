#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "music/MusicPlayer.h"

// A music player that opens no audio device: it starts, or fails as a player with no
// sound system would (with its reason), and records the volumes it is asked for.
class SilentMusic final : public MusicPlayer {
  public:
    static constexpr const char* kFailure = "no sound system in this test";

    explicit SilentMusic(bool starts = true) : starts_(starts) {}

    bool Startup() override {
        if (!starts_) {
            SDL_SetError("%s", kFailure);
        }
        return starts_;
    }
    // As the real player: 0 or below is the volume, above 0 changes nothing.
    void Volume(int32_t value) override {
        volumesAsked.push_back(value);
        if (value <= 0) {
            volume_ = value;
        }
    }

    void Pause(bool paused) override { paused_ = paused; }

    std::vector<int32_t> volumesAsked;

  private:
    bool starts_;
};
