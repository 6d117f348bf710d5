#pragma once

#include <cstdint>

// The display device that surfaces are created on (what the display hands out as
// Device). Surfaces only need to know that a device exists and which pixel layout it
// uses: every surface is 32 bits per pixel, 0x00RRGGBB, black (0) transparent.
class DisplayDevice final {
  public:
    DisplayDevice() = default;
    DisplayDevice(const DisplayDevice&) = delete;
    DisplayDevice& operator=(const DisplayDevice&) = delete;

    // The depth the device is working at, set by the display's Startup (32 by default).
    int32_t BitsPerPixel() const { return bitsPerPixel_; }
    void SetBitsPerPixel(int32_t bpp) { bitsPerPixel_ = bpp; }

  private:
    int32_t bitsPerPixel_ = 32;
};
