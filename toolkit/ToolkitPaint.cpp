/*
 * Gives the controls their drawing primitives on an SDL surface, with colours taken as 0x00BBGGRR.
 * MapColor turns such a colour into the target surface's pixel format for filling. Text is
 * rendered with SDL_ttf into a temporary surface, then blitted and freed. The focus rectangle is
 * built from single-pixel fills.
 */
#include "toolkit/ToolkitPaint.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "toolkit/FontCache.h"
#include "toolkit/ToolkitColor.h"

namespace ToolkitPaint {

namespace {

// Reorders the BGR value into channels, then lets SDL map them to the surface's own pixel layout.
uint32_t MapColor(SDL_Surface* target, uint32_t bgr) {
    ToolkitColor c = ToolkitColor::FromBgr(bgr);
    return SDL_MapRGB(target->format, c.R, c.G, c.B);
}

}  // namespace

void FillRect(SDL_Surface* target, const PixelRect& rect, uint32_t bgr) {
    // A null surface, or a rectangle of zero or negative size, draws nothing.
    if (target == nullptr || rect.W <= 0 || rect.H <= 0) {
        return;
    }
    SDL_Rect r{rect.X, rect.Y, rect.W, rect.H};
    SDL_FillRect(target, &r, MapColor(target, bgr));
}

void DrawText(SDL_Surface* target, const FontChoice& font, const std::string& text, int x, int y,
              uint32_t bgr) {
    TTF_Font* ttf = FontCache::Get(font);
    if (target == nullptr || ttf == nullptr || text.empty()) {
        return;
    }
    ToolkitColor c = ToolkitColor::FromBgr(bgr);
    // Blended rendering gives anti-aliased text with alpha, composed onto the target by the blit.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{c.R, c.G, c.B, 255});
    if (rendered == nullptr) {
        return;
    }
    SDL_Rect where{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, target, &where);
    // The rendered text surface is made afresh on every call and freed here.
    SDL_FreeSurface(rendered);
}

void DrawFocusRect(SDL_Surface* target, const PixelRect& rect) {
    // Every other pixel along the top and bottom edges, starting at the left, makes the dotted
    // line.
    for (int x = rect.X; x < rect.X + rect.W; x += 2) {
        FillRect(target, {x, rect.Y, 1, 1}, Colors::kBlack);
        FillRect(target, {x, rect.Y + rect.H - 1, 1, 1}, Colors::kBlack);
    }
    for (int y = rect.Y; y < rect.Y + rect.H; y += 2) {
        FillRect(target, {rect.X, y, 1, 1}, Colors::kBlack);
        FillRect(target, {rect.X + rect.W - 1, y, 1, 1}, Colors::kBlack);
    }
}

}  // namespace ToolkitPaint
