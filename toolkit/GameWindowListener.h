#pragma once

#include <cstdint>

// What the game window reports: a key press (repeats included) and the close request.
class GameWindowListener {
  public:
    virtual ~GameWindowListener() = default;
    virtual void OnKeyDown(int16_t keyCode) = 0;
    virtual void OnCloseRequest() = 0;
};
