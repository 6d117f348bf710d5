#pragma once

#include <cstdint>
#include <string>
#include <vector>

class clsDirectMusic8;

// One piece of music: a Standard MIDI File, or a RIFF-wrapped MIDI file (RMID), loaded
// ready to play once from its start on a performance. Virtual so that tests and the
// simulator can stand in pieces of their own.
class clsDMSequence8 {
  public:
    clsDMSequence8();
    virtual ~clsDMSequence8();  // releasing a track stops it
    clsDMSequence8(const clsDMSequence8&) = delete;
    clsDMSequence8& operator=(const clsDMSequence8&) = delete;

    virtual bool LoadMusic(clsDirectMusic8& dm, const std::string& sFile);
    virtual void PlayMusic();
    virtual bool Playing() const;
    virtual void StopMusic();
    virtual bool Looping() const;
    virtual void Looping(bool bNewValue);
    virtual int32_t Length() const;
    virtual std::string Name() const;

  private:
    struct Impl;
    Impl* impl_ = nullptr;
};
