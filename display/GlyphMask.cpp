/*
 * Renders text with SDL_ttf into an 8-bit coverage mask, trying bold sans-serif families in order
 * through FindFontFile. Each call starts and quits SDL_ttf around its own work, and it closes the
 * surface and font it opens before returning.
 */
#include "display/GlyphMask.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>

#include "display/FontFinder.h"

namespace {

TTF_Font* OpenBoldSans(int32_t pixelSize) {
    const std::array<const char*, 3> families = {"Liberation Sans", "DejaVu Sans", "sans-serif"};
    // The first family whose file is found and opens is used; a family with no file is passed
    // over.
    for (const char* family : families) {
        const std::string file = FindFontFile(family, true);
        if (file.empty()) {
            continue;
        }
        if (TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize)) {
            return font;
        }
    }
    return nullptr;
}

GlyphMask CoverageOf(const SDL_Surface* shaded) {
    GlyphMask mask;
    mask.width = shaded->w;
    mask.height = shaded->h;
    mask.coverage.resize(static_cast<size_t>(shaded->w) * shaded->h);
    for (int32_t y = 0; y < shaded->h; ++y) {
        // Rows are read through the pitch, which may exceed the width, and copied at one byte per
        // pixel.
        const uint8_t* row =
            static_cast<const uint8_t*>(shaded->pixels) + static_cast<ptrdiff_t>(y) * shaded->pitch;
        for (int32_t x = 0; x < shaded->w; ++x) {
            mask.coverage[static_cast<size_t>(y) * shaded->w + x] = row[x];
        }
    }
    return mask;
}

}  // namespace

GlyphMask RenderGlyphMask(const std::string& text, int32_t pixelSize) {
    // Empty text or a failed start returns an empty mask without opening a font.
    if (text.empty() || TTF_Init() != 0) {
        return {};
    }
    GlyphMask mask;
    if (TTF_Font* font = OpenBoldSans(pixelSize)) {
        // The shaded 8-bit rendering keeps each pixel's coverage in its palette index.
        SDL_Surface* shaded = TTF_RenderUTF8_Shaded(
            font, text.c_str(), SDL_Color{255, 255, 255, 255}, SDL_Color{0, 0, 0, 255});
        if (shaded != nullptr) {
            mask = CoverageOf(shaded);
            SDL_FreeSurface(shaded);
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
    return mask;
}
