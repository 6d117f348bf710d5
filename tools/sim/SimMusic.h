#pragma once

#include <string>

#include "music/clsDMSequence8.h"
#include "music/clsDirectMusic8.h"

// The simulator's music: a performance that opens no audio device, and tracks that load
// from any name and never stop playing, so the playlist never moves on.
class SilentPerformance : public clsDirectMusic8 {
  public:
    bool Startup(WindowHandle) override {
        started_ = true;
        return true;
    }
    void Volume(int32_t lNewValue) override {
        if (lNewValue <= 0) {
            volume_ = lNewValue;
        }
    }
};

class EndlessTrack final : public clsDMSequence8 {
  public:
    bool LoadMusic(clsDirectMusic8&, const std::string&) override { return true; }
    void PlayMusic() override {}
    bool Playing() const override { return true; }
    void StopMusic() override {}
};
