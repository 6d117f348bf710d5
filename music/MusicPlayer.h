#pragma once

#include <cstdint>

// The music player: one per game, the owner of the audio device while it is open, with
// one volume for all music, given in hundredths of a decibel at 0 and below (0 is full
// volume). Built on SDL_mixer, which plays MIDI through FluidSynth and a General MIDI
// soundfont. The members are virtual so that the headless simulator and the tests can
// stand in a silent player.
class MusicPlayer {
  public:
    MusicPlayer();
    virtual ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Opens the audio device; true at once when it is already open.
    virtual bool Startup();
    // 0 or below: the volume in hundredths of a decibel, at once; above 0: nothing.
    virtual void Volume(int32_t value);
    // Holds the music where it is, or lets it go on from there; nothing before Startup.
    // While held nothing is synthesised.
    virtual void Pause(bool paused);

    // Whether Startup opened the audio device, and the volume last set (0 = full).
    bool Started() const { return started_; }
    int32_t VolumeLevel() const { return volume_; }
    bool Paused() const { return paused_; }

  protected:
    bool started_ = false;
    int32_t volume_ = 0;
    bool paused_ = false;
};
