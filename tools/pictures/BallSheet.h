#pragma once

#include "Canvas.h"

struct GlyphMask;

// A ball sheet: 18 frames of 40 x 40, 9 to a row, 360 x 80 in all.
constexpr int32_t kBallFrame = 40;
constexpr int32_t kBallColumns = 9;
constexpr int32_t kBallFrames = 18;

// The lettered ball turning once round its upright axis over the 18 frames, so that the
// letter travels across its face and round the back: spinning frame by frame looks like
// rolling. Frame 0 shows the letter face-on. glyph is the letter drawn large (see
// kGlyphScale); letterIndex picks the ball's colour.
Canvas MakeBallSheet(const GlyphMask& glyph, int letterIndex);

// The blank ball: every pixel black, so a blanked ball shows nothing.
Canvas MakeBlankSheet();

// The letter glyph is drawn this many times larger than it shows, so each pixel of a
// frame can take the average of several samples of it.
constexpr int32_t kGlyphScale = 4;
// The size of the letter on the ball, in pixels of the frame.
constexpr int32_t kLetterPixels = 28;
