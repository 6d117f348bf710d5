#include "display/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>

#include "display/FontFinder.h"

namespace TextRenderer {
namespace {

// Two lines of the score panel sit 20 pixels apart, and "SCORE:" must end, with a small
// gap, before the number at x = 60: the size is brought down until the label fits.
constexpr int kLargestSize = 15;
constexpr int kSmallestSize = 9;
constexpr int kLabelRoom = 56;
constexpr const char* kWidestLabel = "SCORE:";

// The font file at the largest size that keeps the label inside its room.
TTF_Font* OpenFitting(const std::string& file) {
    for (int size = kLargestSize; size >= kSmallestSize; --size) {
        TTF_Font* font = TTF_OpenFont(file.c_str(), size);
        if (font == nullptr) {
            return nullptr;
        }
        int w = 0;
        int h = 0;
        if (size == kSmallestSize ||
            (TTF_SizeUTF8(font, kWidestLabel, &w, &h) == 0 && w <= kLabelRoom)) {
            return font;
        }
        TTF_CloseFont(font);
    }
    return nullptr;
}

// Opens the font once; closes it and leaves SDL_ttf when the program ends.
class FontHolder final {
  public:
    FontHolder() {
        if (TTF_Init() != 0) {
            return;
        }
        initialised_ = true;
        // Preferred family first; the generic families make sure some installed font
        // answers wherever the preferred one is missing.
        const std::array<const char*, 4> families = {"Liberation Sans", "DejaVu Sans", "sans-serif",
                                                     "serif"};
        for (const char* family : families) {
            const std::string file = FindFontFile(family, true);
            if (!file.empty()) {
                font_ = OpenFitting(file);
            }
            if (font_ != nullptr) {
                break;
            }
        }
    }
    ~FontHolder() {
        if (font_ != nullptr) {
            TTF_CloseFont(font_);
        }
        if (initialised_) {
            TTF_Quit();
        }
    }
    FontHolder(const FontHolder&) = delete;
    FontHolder& operator=(const FontHolder&) = delete;

    TTF_Font* Font() const { return font_; }

  private:
    bool initialised_ = false;
    TTF_Font* font_ = nullptr;
};

TTF_Font* TheFont() {
    static FontHolder holder;
    return holder.Font();
}

// One channel (the byte at shift) of the text colour laid over the pixel under it.
uint32_t BlendChannel(uint32_t under, uint32_t alpha, int shift) {
    const uint32_t ink = (kColour >> shift) & 0xFF;
    const uint32_t old = (under >> shift) & 0xFF;
    return ((ink * alpha + old * (255 - alpha)) / 255) << shift;
}

uint32_t Blend(uint32_t under, uint32_t alpha) {
    return BlendChannel(under, alpha, 16) | BlendChannel(under, alpha, 8) |
           BlendChannel(under, alpha, 0);
}

// Blends the coverage of an 8-bit glyph image onto dst, clipped to dst.
void BlendCoverage(SDL_Surface* dst, int32_t x, int32_t y, const SDL_Surface* coverage) {
    const int32_t left = std::max(x, 0);
    const int32_t top = std::max(y, 0);
    const int32_t right = std::min(x + coverage->w, dst->w);
    const int32_t bottom = std::min(y + coverage->h, dst->h);
    for (int32_t row = top; row < bottom; ++row) {
        const uint8_t* in = static_cast<const uint8_t*>(coverage->pixels) +
                            static_cast<ptrdiff_t>(row - y) * coverage->pitch;
        uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) +
                                                    static_cast<ptrdiff_t>(row) * dst->pitch);
        for (int32_t col = left; col < right; ++col) {
            const uint32_t alpha = in[col - x];
            if (alpha != 0) {
                out[col] = Blend(out[col], alpha);
            }
        }
    }
}

}  // namespace

Rect Draw(SDL_Surface* dst, int32_t x, int32_t y, const std::string& text) {
    TTF_Font* font = TheFont();
    if (font == nullptr || dst == nullptr || text.empty()) {
        return Rect{};
    }
    // The anti-aliased 8-bit rendering gives each pixel's coverage in its palette index
    // (0 background .. 255 full ink), which is all the blend needs.
    SDL_Surface* glyphs = TTF_RenderUTF8_Shaded(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                SDL_Color{0, 0, 0, 255});
    if (glyphs == nullptr) {
        return Rect{};
    }
    BlendCoverage(dst, x, y, glyphs);
    const Rect written{x, y, x + glyphs->w, y + glyphs->h};
    SDL_FreeSurface(glyphs);
    return written;
}

}  // namespace TextRenderer
