#pragma once

#include <cstdint>

#include "platform/WindowHandle.h"

// A sound device opened at priority for a window, part of the music layer. The game
// itself never makes one.
class clsDirectSound8 final {
  public:
    clsDirectSound8();
    ~clsDirectSound8();
    clsDirectSound8(const clsDirectSound8&) = delete;
    clsDirectSound8& operator=(const clsDirectSound8&) = delete;

    void Startup(WindowHandle lWindowHandle);
    bool DSObj() const { return device_ != 0; }
    const void* DXObj() const { return this; }

  private:
    bool opened_ = false;  // the audio subsystem is ours to quit
    uint32_t device_ = 0;  // the default output device, opened paused; 0 when none
};
