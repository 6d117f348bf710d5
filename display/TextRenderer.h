#pragma once

#include <cstdint>
#include <string>

#include "display/Rect.h"

struct SDL_Surface;

// The default text of every surface: one bold sans-serif font, opened on first use and
// kept for the rest of the run, drawn in one colour that reads well on the score panel
// of the backdrop. Text is blended by its coverage and clipped to the surface.
namespace TextRenderer {

// The text colour, 0x00RRGGBB: dark navy on the pale score panel, strong contrast, and
// never the colour key.
constexpr uint32_t kColour = 0x00102070u;

// Draws text with its top-left corner at (x, y) and returns the rectangle it may have
// written (empty when nothing was drawn: the text is empty or no font could be opened).
Rect Draw(SDL_Surface* dst, int32_t x, int32_t y, const std::string& text);

}  // namespace TextRenderer
