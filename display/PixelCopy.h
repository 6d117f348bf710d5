#pragma once

#include <cstdint>

#include "display/Rect.h"

struct SDL_Surface;

// The pixel work behind the surface copies. Every surface is 32 bits per pixel,
// 0x00RRGGBB; a keyed copy skips source pixels whose colour part is black.
namespace PixelCopy {

// True when the rectangle is non-empty and lies wholly inside a width x height surface.
bool RectInside(const Rect& rect, int32_t width, int32_t height);

// The part of rect that lies inside a width x height surface (may come out empty).
Rect ClipRect(const Rect& rect, int32_t width, int32_t height);

// Copies srcRect of src into dstRect of dst, scaling to the nearest pixel when the sizes
// differ; only the pixels of dstRect inside visible (a part of dstRect) are written.
// Both rectangles must already be valid for their surfaces. With keyed set, black source
// pixels leave the destination untouched. src and dst may be the same surface.
void Copy(SDL_Surface* dst, const Rect& dstRect, const Rect& visible, SDL_Surface* src,
          const Rect& srcRect, bool keyed);

// Sets every pixel of the surface to value.
void Fill(SDL_Surface* dst, uint32_t value);

}  // namespace PixelCopy
