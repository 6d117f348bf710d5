#pragma once

// What surfaces are created on: Display::Device hands it out for as long as the display
// lives, so a surface can only be made once there is a display to show it. Every surface
// is 32 bits per pixel, 0x00RRGGBB, black (0) transparent.
class DisplayDevice final {
  public:
    DisplayDevice() = default;
    DisplayDevice(const DisplayDevice&) = delete;
    DisplayDevice& operator=(const DisplayDevice&) = delete;
};
