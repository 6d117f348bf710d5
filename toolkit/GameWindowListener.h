#pragma once

#include <cstdint>

// What the game window reports: a key press (repeats included), the close request, F11
// (the window's own key: it never arrives as a key press) and the player going away (the
// window lost the keyboard focus, or was minimised or hidden, other than by its own
// switch between full screen and a window), and the window's picture being lost (shown
// again after being covered, hidden or unmapped, or resized), so that it is painted whole.
class GameWindowListener {
  public:
    virtual ~GameWindowListener() = default;
    virtual void OnKeyDown(int16_t keyCode) = 0;
    virtual void OnCloseRequest() = 0;
    virtual void OnFullScreenKey() = 0;
    virtual void OnPlayerAway() = 0;
    virtual void OnPictureLost() = 0;
};
