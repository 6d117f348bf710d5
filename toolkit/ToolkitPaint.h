#pragma once

#include <cstdint>
#include <string>

#include "toolkit/FontChoice.h"
#include "toolkit/PixelRect.h"

struct SDL_Surface;

// Drawing helpers shared by the controls. Colours are 0x00BBGGRR.
namespace ToolkitPaint {

void FillRect(SDL_Surface* target, const PixelRect& rect, uint32_t bgr);

// One line of text with its top left corner at (x, y); nothing without a font.
void DrawText(SDL_Surface* target, const FontChoice& font, const std::string& text, int x, int y,
              uint32_t bgr);

// A dotted rectangle one pixel wide, as a focused button shows it.
void DrawFocusRect(SDL_Surface* target, const PixelRect& rect);

}  // namespace ToolkitPaint
