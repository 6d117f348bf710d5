/*
 * Does the pixel work behind surface copies and fills on 32-bit surfaces. Copy returns at once
 * when visible is empty, reads from a snapshot of the source rectangle when source and destination
 * are one surface, then takes a row-at-a-time path when both rectangles have the same size and a
 * nearest-pixel path otherwise. Both paths write only pixels inside visible and, when keyed, leave
 * the destination alone wherever the source pixel's low 24 bits are zero. RectInside and ClipRect
 * are the checks callers make before Copy, and Fill writes one value over every pixel.
 */
#include "display/PixelCopy.h"

#include <SDL.h>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <vector>

namespace PixelCopy {
namespace {

constexpr uint32_t kColourMask = 0x00FFFFFFu;

// The pitch is in bytes and may exceed width times four, so the row offset is taken on a byte
// pointer before casting.
uint32_t* Row(SDL_Surface* surface, int32_t y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<ptrdiff_t>(y) * surface->pitch);
}

// In 64 bits: a clipped copy may be given a rectangle far larger than any surface.
int64_t RectWidth(const Rect& r) {
    return int64_t{r.Right} - r.Left;
}
int64_t RectHeight(const Rect& r) {
    return int64_t{r.Bottom} - r.Top;
}

#if defined(__SSE2__) || defined(_M_X64)
// Four pixels at a time, without a branch per pixel: the ragged edges of the balls
// would otherwise cost a misprediction on almost every row.
void CopyRowKeyed(uint32_t* dst, const uint32_t* src, int32_t count) {
    const __m128i colourMask = _mm_set1_epi32(static_cast<int>(kColourMask));
    const __m128i zero = _mm_setzero_si128();
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i out = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        // A lane is all ones where the source colour is zero, so merged takes the destination
        // there and the source elsewhere; a source pixel of 0xFF000000 masks to 0 and keeps the
        // destination.
        const __m128i transparent = _mm_cmpeq_epi32(_mm_and_si128(in, colourMask), zero);
        const __m128i merged =
            _mm_or_si128(_mm_and_si128(transparent, out), _mm_andnot_si128(transparent, in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), merged);
    }
    // The zero to three pixels left after the last whole group of four.
    for (; i < count; ++i) {
        if ((src[i] & kColourMask) != 0) {
            dst[i] = src[i];
        }
    }
}
#else
void CopyRowKeyed(uint32_t* dst, const uint32_t* src, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if ((src[i] & kColourMask) != 0) {
            dst[i] = src[i];
        }
    }
}
#endif

// The common case of the game: same size, so whole rows go at once.
void CopyUnscaled(SDL_Surface* dst, const Rect& visible, const uint32_t* srcPixels,
                  int32_t srcPitchPixels, int32_t srcX, int32_t srcY, bool keyed) {
    // visible lies inside the destination surface, so its width fits in 32 bits.
    const auto width = static_cast<int32_t>(RectWidth(visible));
    for (int32_t y = visible.Top; y < visible.Bottom; ++y) {
        uint32_t* out = Row(dst, y) + visible.Left;
        const uint32_t* in =
            srcPixels + static_cast<ptrdiff_t>(srcY + (y - visible.Top)) * srcPitchPixels + srcX;
        if (keyed) {
            CopyRowKeyed(out, in, width);
        } else {
            // memmove gives the right result even where the two ranges overlap.
            std::memmove(out, in, static_cast<size_t>(width) * sizeof(uint32_t));
        }
    }
}

void CopyScaled(SDL_Surface* dst, const Rect& dstRect, const Rect& visible,
                const uint32_t* srcPixels, int32_t srcPitchPixels, const Rect& srcRect,
                bool keyed) {
    const int64_t dstW = RectWidth(dstRect);
    const int64_t dstH = RectHeight(dstRect);
    const int64_t srcW = RectWidth(srcRect);
    const int64_t srcH = RectHeight(srcRect);
    for (int32_t y = visible.Top; y < visible.Bottom; ++y) {
        // Integer division picks the nearest-below source row: with srcH 100, dstH 200 and
        // dstRect.Top 0, row y 5 reads source row 2, so each source row is used twice. The product
        // is taken in 64 bits so it cannot overflow.
        const int64_t sy = srcRect.Top + (int64_t{y} - dstRect.Top) * srcH / dstH;
        const uint32_t* in = srcPixels + sy * srcPitchPixels;
        uint32_t* out = Row(dst, y);
        for (int32_t x = visible.Left; x < visible.Right; ++x) {
            // The same mapping as for rows, applied to columns.
            const uint32_t pixel = in[srcRect.Left + (int64_t{x} - dstRect.Left) * srcW / dstW];
            if (!keyed || (pixel & kColourMask) != 0) {
                out[x] = pixel;
            }
        }
    }
}

}  // namespace

bool RectInside(const Rect& rect, int32_t width, int32_t height) {
    return rect.Left >= 0 && rect.Top >= 0 && rect.Left < rect.Right && rect.Top < rect.Bottom &&
           rect.Right <= width && rect.Bottom <= height;
}

Rect ClipRect(const Rect& rect, int32_t width, int32_t height) {
    Rect clipped{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, width),
                 std::min(rect.Bottom, height)};
    // A rect wholly outside yields an empty result: (900, 0, 1000, 10) on an 800-wide surface
    // clips to Left 900 and Right 800, and Right is raised to 900, giving width 0.
    if (clipped.Right < clipped.Left) {
        clipped.Right = clipped.Left;
    }
    if (clipped.Bottom < clipped.Top) {
        clipped.Bottom = clipped.Top;
    }
    return clipped;
}

void Copy(SDL_Surface* dst, const Rect& dstRect, const Rect& visible, SDL_Surface* src,
          const Rect& srcRect, bool keyed) {
    if (RectWidth(visible) <= 0 || RectHeight(visible) <= 0) {
        return;
    }
    // A copy within one surface reads from a snapshot of its source rectangle, so an
    // overlapping copy never reads pixels it has already written.
    std::vector<uint32_t> snapshot;
    const uint32_t* srcPixels = static_cast<const uint32_t*>(src->pixels);
    int32_t srcPitchPixels = src->pitch / 4;
    Rect from = srcRect;
    // After the snapshot, from is srcRect moved to the snapshot's origin, and the pitch becomes
    // the snapshot width.
    if (src == dst) {
        const auto w = static_cast<int32_t>(RectWidth(srcRect));
        snapshot.resize(static_cast<size_t>(w) * static_cast<size_t>(RectHeight(srcRect)));
        for (int32_t y = srcRect.Top; y < srcRect.Bottom; ++y) {
            std::memcpy(&snapshot[static_cast<size_t>(y - srcRect.Top) * w],
                        Row(src, y) + srcRect.Left, static_cast<size_t>(w) * sizeof(uint32_t));
        }
        srcPixels = snapshot.data();
        srcPitchPixels = w;
        from = Rect{0, 0, w, static_cast<int32_t>(RectHeight(srcRect))};
    }
    // When dstRect starts off-surface, say Left -20 with visible.Left 0, the source column starts
    // 20 pixels in, so the clipped part is skipped.
    if (RectWidth(dstRect) == RectWidth(from) && RectHeight(dstRect) == RectHeight(from)) {
        CopyUnscaled(dst, visible, srcPixels, srcPitchPixels,
                     from.Left + (visible.Left - dstRect.Left),
                     from.Top + (visible.Top - dstRect.Top), keyed);
    } else {
        CopyScaled(dst, dstRect, visible, srcPixels, srcPitchPixels, from, keyed);
    }
}

void Fill(SDL_Surface* dst, uint32_t value) {
    for (int32_t y = 0; y < dst->h; ++y) {
        // Only w pixels per row are written, so padding past the row's end keeps its bytes.
        std::fill_n(Row(dst, y), dst->w, value);
    }
}

}  // namespace PixelCopy
