#pragma once

#include <cstdint>
#include <string>

struct SDL_Surface;

// The default text of every surface: one bold sans-serif font, opened on first use and
// kept for the rest of the run, drawn in one colour that reads well on the score panel
// of the backdrop. Text is blended by its coverage and clipped to the surface.
namespace TextRenderer {

// Draws text with its top-left corner at (x, y). False when no font could be opened at
// all (then nothing is drawn) or the text is empty.
bool Draw(SDL_Surface* dst, int32_t x, int32_t y, const std::string& text);

// The pixel size of text as Draw would draw it; (0, 0) without a font.
void Measure(const std::string& text, int32_t& width, int32_t& height);

// The text colour, 0x00RRGGBB.
uint32_t Colour();

}  // namespace TextRenderer
