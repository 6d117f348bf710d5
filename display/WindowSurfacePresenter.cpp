#include "display/WindowSurfacePresenter.h"

#include <SDL.h>

#include <algorithm>

namespace {

// The largest rectangle of the picture's shape that fits the window, centred.
Rect FitInside(int32_t width, int32_t height, int32_t areaWidth, int32_t areaHeight) {
    int32_t w = areaWidth;
    auto h = static_cast<int32_t>(static_cast<int64_t>(areaWidth) * height / width);
    if (h > areaHeight) {
        h = areaHeight;
        w = static_cast<int32_t>(static_cast<int64_t>(areaHeight) * width / height);
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    const int32_t left = (areaWidth - w) / 2;
    const int32_t top = (areaHeight - h) / 2;
    return Rect{left, top, left + w, top + h};
}

// Whether the game's pixels can be written into surface as they are: 32 bits, red,
// green and blue where the game keeps them (an alpha channel is set opaque).
bool TakesPixelsAsTheyAre(const SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    return format->BytesPerPixel == 4 && format->Rmask == 0xFF0000u && format->Gmask == 0x00FF00u &&
           format->Bmask == 0x0000FFu;
}

}  // namespace

WindowSurfacePresenter::WindowSurfacePresenter(WindowHandle window) : window_(window) {}

WindowSurfacePresenter::~WindowSurfacePresenter() = default;

bool WindowSurfacePresenter::Ready() {
    return SDL_GetWindowSurface(window_) != nullptr;
}

void WindowSurfacePresenter::Show(SDL_Surface* picture, const std::vector<Rect>& changed,
                                  bool whole) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (screen == nullptr || picture == nullptr) {
        return;
    }
    // A new size (the window was resized or switched) has new pixels that hold nothing.
    if (!shown_ || screen->w != screenWidth_ || screen->h != screenHeight_) {
        whole = true;
    }
    if (whole) {
        Fit(picture, screen);
        FillBars(screen);
        ScaleInto(picture, screen, Rect{0, 0, scaler_.TargetWidth(), scaler_.TargetHeight()});
        SDL_UpdateWindowSurface(window_);
        shown_ = true;
        return;
    }
    updates_.clear();
    for (const Rect& area : changed) {
        const Rect target = scaler_.TargetOf(area);
        if (target.Right <= target.Left) {
            continue;
        }
        ScaleInto(picture, screen, target);
        updates_.push_back(SDL_Rect{place_.Left + target.Left, place_.Top + target.Top,
                                    target.Right - target.Left, target.Bottom - target.Top});
    }
    if (!updates_.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, updates_.data(), static_cast<int>(updates_.size()));
    }
}

// Black beside the picture: above and below it, or left and right of it.
void WindowSurfacePresenter::FillBars(SDL_Surface* screen) const {
    const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
    const SDL_Rect bars[] = {
        {0, 0, screen->w, place_.Top},
        {0, place_.Bottom, screen->w, screen->h - place_.Bottom},
        {0, place_.Top, place_.Left, place_.Bottom - place_.Top},
        {place_.Right, place_.Top, screen->w - place_.Right, place_.Bottom - place_.Top}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_FillRect(screen, &bar, black);
        }
    }
}

void WindowSurfacePresenter::Fit(const SDL_Surface* picture, const SDL_Surface* screen) {
    screenWidth_ = screen->w;
    screenHeight_ = screen->h;
    place_ = FitInside(picture->w, picture->h, screen->w, screen->h);
    scaler_.Configure(picture->w, picture->h, place_.Right - place_.Left,
                      place_.Bottom - place_.Top);
    staging_.reset();
    if (!TakesPixelsAsTheyAre(screen)) {
        staging_ = SdlSurface(
            SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_XRGB8888),
            [](SDL_Surface* s) { SDL_FreeSurface(s); });
    }
}

// Scales the target rectangle (in scaled-picture pixels) into the window: straight into
// its pixels where they take the game's as they are, else through a surface of the
// game's kind that SDL converts from.
void WindowSurfacePresenter::ScaleInto(SDL_Surface* picture, SDL_Surface* screen,
                                       const Rect& target) {
    SDL_Surface* into = staging_ ? staging_.get() : screen;
    if (into == nullptr) {
        return;
    }
    auto* origin = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(into->pixels) +
                                               static_cast<ptrdiff_t>(place_.Top) * into->pitch) +
                   place_.Left;
    const uint32_t opaque = into == screen ? screen->format->Amask : 0;
    scaler_.Scale(static_cast<const uint32_t*>(picture->pixels), picture->pitch, origin,
                  into->pitch, target, opaque);
    if (staging_) {
        SDL_Rect area{place_.Left + target.Left, place_.Top + target.Top,
                      target.Right - target.Left, target.Bottom - target.Top};
        SDL_BlitSurface(staging_.get(), &area, screen, &area);
    }
}
