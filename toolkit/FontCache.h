#pragma once

#include <string>

#include "toolkit/FontChoice.h"

typedef struct _TTF_Font TTF_Font;

// Opens each font a window asks for once and keeps it for the rest of the program. The
// family is matched by fontconfig ("Comic Sans MS" and "Arial" become what the system
// has that looks closest); the size in points becomes pixels at 96 dots per inch.
namespace FontCache {

// Null when no font at all can be opened: the caller then draws no text.
TTF_Font* Get(const FontChoice& font);

// Width and height in pixels of one line of UTF-8 text; 0 x 0 without a font.
struct TextSize {
    int Width = 0;
    int Height = 0;
};
TextSize Measure(const FontChoice& font, const std::string& text);

// Closes every font (before TTF_Quit).
void Clear();

}  // namespace FontCache
