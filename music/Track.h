#pragma once

#include <cstdint>
#include <string>
#include <vector>

class MusicPlayer;

// One piece of music: a Standard MIDI File, or a RIFF-wrapped MIDI file (RMID), loaded
// ready to play once from its start on a performance. Virtual so that tests and the
// simulator can stand in pieces of their own.
class Track {
  public:
    Track();
    virtual ~Track();  // releasing a track stops it
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    virtual bool Load(MusicPlayer& dm, const std::string& file);
    virtual void Play();
    virtual bool Playing() const;
    virtual void Stop();
    virtual bool Looping() const;
    virtual void Looping(bool value);
    virtual int32_t Length() const;
    virtual std::string Name() const;

  private:
    struct Impl;
    Impl* impl_ = nullptr;
};
