#pragma once

#include <cstdint>

#include "display/WindowHandle.h"

// The music performance: one per game, bound to the game window, with one output path
// whose volume takes values of 0 and below (hundredths of a decibel; 0 is full volume).
// Built on SDL_mixer, which plays MIDI through FluidSynth and a General MIDI soundfont.
// The members are virtual so that the headless simulator and the tests can stand in a
// silent performance.
class MusicPlayer {
  public:
    MusicPlayer();
    virtual ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    virtual bool Startup(WindowHandle window);
    // 0 or below: the output volume in hundredths of a decibel, at once; above 0: nothing.
    virtual void Volume(int32_t value);
    virtual int32_t ClockTime() const;
    virtual int32_t MusicTime() const;
    virtual int32_t LatencyTime() const;

    // Ours: whether Startup opened the audio device, and the volume last set (0 = full).
    bool Started() const { return started_; }
    int32_t VolumeLevel() const { return volume_; }

  protected:
    bool started_ = false;
    int32_t volume_ = 0;

  private:
    uint32_t startTick_ = 0;  // SDL's millisecond counter when Startup opened the audio
};
