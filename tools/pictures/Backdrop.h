#pragma once

#include "Canvas.h"

struct GlyphMask;

// The game's backdrop, 800 x 600, blue and yellow, with no black pixel anywhere (black
// would show through every restored ball): the score panel at the top left, the entry
// lane at the height of the board's first row, the word display shelf at the left and
// the board of columns at the right. title is the game's name, drawn large.
Canvas MakeBackdrop(const GlyphMask& title);
