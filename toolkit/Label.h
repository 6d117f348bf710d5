#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/FontChoice.h"
#include "toolkit/ToolkitColor.h"

// A piece of text on a window. Place and size are in layout units; with AutoSize the label takes
// the size of its text, keeping the edge its alignment names (left, right or centre) where
// it was laid out. With WordWrap the text breaks at blanks to stay inside the width.
class Label final : public Control {
  public:
    enum class Align { Left, Right, Center };

    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& Text() const { return text_; }

    // Where the label is drawn, in pixels, after AutoSize.
    PixelRect Bounds() const;
    // The lines the text is drawn in (one unless WordWrap breaks it).
    std::vector<std::string> Lines() const;

    void Paint(SDL_Surface* target, bool focused) const override;

    int Left = 0;  // layout units
    int Top = 0;
    int Width = 1215;
    int Height = 255;
    FontChoice Font;
    uint32_t ForeColor = Colors::kBlack;
    uint32_t BackColor = Colors::kButtonFace;
    Align Alignment = Align::Left;
    bool AutoSize = false;
    bool WordWrap = false;

  private:
    std::string text_;
};
