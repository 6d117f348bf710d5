#pragma once

#include "platform/WindowHandle.h"

// A sound device opened at priority for a window. The game never makes one; it is kept
// so the music layer offers what its callers may expect of it.
class clsDirectSound8 final {
public:
    clsDirectSound8();
    ~clsDirectSound8();
    clsDirectSound8(const clsDirectSound8&) = delete;
    clsDirectSound8& operator=(const clsDirectSound8&) = delete;

    void Startup(WindowHandle lWindowHandle);
    bool DSObj() const { return opened_; }
    const void* DXObj() const { return this; }

private:
    bool opened_ = false;
};
