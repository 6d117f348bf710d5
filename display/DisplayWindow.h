#pragma once

#include <cstdint>
#include <string>

#include "display/WindowHandle.h"

// A plain borderless window for programs that show the display on their own (the
// showcase, the display tests), with SDL's video started for as long as it lives.
class DisplayWindow final {
  public:
    DisplayWindow(const std::string& title, int32_t width, int32_t height);
    ~DisplayWindow();
    DisplayWindow(const DisplayWindow&) = delete;
    DisplayWindow& operator=(const DisplayWindow&) = delete;

    // Null when the window could not be made; Error then says why.
    WindowHandle Handle() const { return window_; }
    const std::string& Error() const { return error_; }

    // Handles pending events; true once the user asked to close (window close or Escape).
    bool CloseRequested();

  private:
    WindowHandle window_ = nullptr;
    bool videoStarted_ = false;
    std::string error_;
};
