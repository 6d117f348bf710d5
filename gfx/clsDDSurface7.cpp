/*
 * Keeps every surface as an SDL surface in one 32-bit format, either made blank at a size or
 * loaded from a BMP and converted. Blt, BltTrans and BltFast all funnel into Copy and differ only
 * in colour keying and how the destination is given. Copy checks that the source rectangle lies
 * inside the source and that the destination is not empty. It then trims the destination on
 * clipped surfaces or refuses the copy on unclipped ones, and hands the pixel work to PixelCopy.
 */
#include "gfx/clsDDSurface7.h"

#include <SDL.h>

#include "gfx/DirectDrawDevice.h"
#include "gfx/PixelCopy.h"
#include "gfx/TextRenderer.h"
#include "gfx/clsDirectDraw7.h"

namespace {

// Every surface: 32 bits per pixel, 0x00RRGGBB, so black is the pixel value 0.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_XRGB8888;
constexpr uint32_t kColourMask = 0x00FFFFFFu;

// Hands ownership to the PlatformSurface, with SDL_FreeSurface as its deleter.
PlatformSurface Own(SDL_Surface* surface) {
    return PlatformSurface(surface, [](SDL_Surface* s) { SDL_FreeSurface(s); });
}

// Rows are stepped by pitch bytes, not width times 4, because SDL may pad rows. No bounds check is
// made here; callers do it first.
uint32_t* PixelPointer(SDL_Surface* surface, int32_t x, int32_t y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<ptrdiff_t>(y) * surface->pitch) +
           x;
}

// Converters may leave the unused top byte set; clearing it makes every black pixel of
// a loaded bitmap exactly 0, the colour key.
void ClearUnusedByte(SDL_Surface* surface) {
    for (int32_t y = 0; y < surface->h; ++y) {
        uint32_t* row = PixelPointer(surface, 0, y);
        for (int32_t x = 0; x < surface->w; ++x) {
            row[x] &= kColourMask;
        }
    }
}

}  // namespace

clsDDSurface7::clsDDSurface7() = default;
clsDDSurface7::~clsDDSurface7() = default;

bool clsDDSurface7::Create(DirectDrawDevice* objDD, int32_t lWidth, int32_t lHeight,
                           bool bPrimary) {
    if (objDD == nullptr || lWidth <= 0 || lHeight <= 0) {
        return false;
    }
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, lWidth, lHeight, 32, kFormat);
    if (made == nullptr) {
        return false;
    }
    // Assigning here releases any surface held before.
    surface_ = Own(made);
    descWidth_ = lWidth;
    descHeight_ = lHeight;
    surfaceRect_ = RECT{0, 0, lWidth, lHeight};
    // Only the primary surface has a clipper; the display attaches it after Create.
    clipped_ = false;
    (void)bPrimary;
    return true;
}

bool clsDDSurface7::Load(clsDirectDraw7& ddraw, const std::string& sFilename) {
    if (ddraw.ddObj() == nullptr) {
        return false;
    }
    // The original is freed whether or not the conversion works.
    SDL_Surface* loaded = SDL_LoadBMP(sFilename.c_str());
    if (loaded == nullptr) {
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, kFormat, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return false;
    }
    ClearUnusedByte(converted);
    surface_ = Own(converted);
    descWidth_ = converted->w;
    descHeight_ = converted->h;
    surfaceRect_ = RECT{0, 0, descWidth_, descHeight_};
    return true;
}

void clsDDSurface7::Blt(const RECT& dstRect, const PlatformSurface& ddsSource,
                        const RECT& srcRect) {
    Copy(dstRect, ddsSource, srcRect, false);
}

void clsDDSurface7::BltTrans(const RECT& dstRect, const PlatformSurface& ddsSource,
                             const RECT& srcRect) {
    Copy(dstRect, ddsSource, srcRect, true);
}

// For example, x 790 with a source 20 wide gives right 810, which an unclipped 800-wide surface
// then refuses whole in Copy.
void clsDDSurface7::BltFast(int32_t x, int32_t Y, const PlatformSurface& ddsSource,
                            const RECT& srcRect) {
    // Computed in 64 bits: a far-off position must be refused, not wrap round into range.
    const int64_t right = int64_t{x} + (int64_t{srcRect.Right} - srcRect.Left);
    const int64_t bottom = int64_t{Y} + (int64_t{srcRect.Bottom} - srcRect.Top);
    if (right > INT32_MAX || bottom > INT32_MAX) {
        return;
    }
    Copy(RECT{x, Y, static_cast<int32_t>(right), static_cast<int32_t>(bottom)}, ddsSource, srcRect,
         false);
}

void clsDDSurface7::Copy(const RECT& dstRect, const PlatformSurface& ddsSource, const RECT& srcRect,
                         bool keyed) {
    if (!surface_ || !ddsSource) {
        return;
    }
    // The source must fit wholly even when the destination is clipped; a partly outside source is
    // never trimmed.
    if (!PixelCopy::RectInside(srcRect, ddsSource->w, ddsSource->h)) {
        return;
    }
    // An empty or inverted destination draws nothing.
    if (dstRect.Left >= dstRect.Right || dstRect.Top >= dstRect.Bottom) {
        return;
    }
    RECT visible = dstRect;
    if (clipped_) {
        // PixelCopy gets both the full and the trimmed destination.
        visible = PixelCopy::ClipRect(dstRect, surface_->w, surface_->h);
    } else if (!PixelCopy::RectInside(dstRect, surface_->w, surface_->h)) {
        // Kept on purpose: without a clipper a copy that does not fit is refused whole,
        // not trimmed, and nobody is told (docs/QUIRKS.md, Pictures and display).
        return;
    }
    PixelCopy::Copy(surface_.get(), dstRect, visible, ddsSource.get(), srcRect, keyed);
}

// Fills the whole surface; there is no rectangle form.
void clsDDSurface7::BltColorFill(uint32_t lColor) {
    if (surface_) {
        PixelCopy::Fill(surface_.get(), lColor);
    }
}

void clsDDSurface7::DrawText(int32_t x, int32_t Y, const std::string& sText) {
    if (surface_) {
        TextRenderer::Draw(surface_.get(), x, Y, sText);
    }
}

// 0 until Create or Load succeeds.
int32_t clsDDSurface7::Width() const {
    return descWidth_;
}
int32_t clsDDSurface7::Height() const {
    return descHeight_;
}

// Out of range, or with no surface, this reports 0, the same value as black.
uint32_t clsDDSurface7::PixelAt(int32_t x, int32_t y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return 0;
    }
    return *PixelPointer(surface_.get(), x, y);
}

// The value is stored as given, unmasked, so a set top byte survives here, unlike in loaded
// bitmaps.
void clsDDSurface7::SetPixel(int32_t x, int32_t y, uint32_t value) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return;
    }
    *PixelPointer(surface_.get(), x, y) = value;
}
