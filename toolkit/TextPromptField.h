#pragma once

#include "toolkit/Control.h"
#include "toolkit/FontChoice.h"
#include "toolkit/TextPromptText.h"

// The text prompt's one-line text field: a sunken white box, the text, and a caret after
// it. Text longer than the box scrolls so that its end stays in view.
class TextPromptField final : public Control {
  public:
    PixelRect Bounds() const;
    void Paint(SDL_Surface* target, bool focused) const override;

    TextPromptText Text;
    FontChoice Font;
    int Left = 0;  // layout units
    int Top = 0;
    int Width = 1215;
    int Height = 375;
};
