#pragma once

#include <functional>
#include <string>

#include "toolkit/Control.h"
#include "toolkit/FontChoice.h"

// A push button with a plain caption. Click runs when the button is pressed with the
// mouse, or with Enter or Space while it holds the keyboard focus. Buttons take the focus
// in the order of TabIndex.
class Button final : public Control {
  public:
    PixelRect Bounds() const;
    void Paint(SDL_Surface* target, bool focused) const override;

    std::string Caption;
    FontChoice Font;
    int Left = 0;  // layout units
    int Top = 0;
    int Width = 1215;
    int Height = 495;
    int TabIndex = 0;
    bool Pressed = false;  // held down by the mouse
    std::function<void()> Click;
};
