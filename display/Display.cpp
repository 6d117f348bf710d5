#include "display/Display.h"

#include <SDL.h>

#include <algorithm>

#include "display/DisplayDevice.h"
#include "display/Surface.h"

namespace {

// On a 1920 x 1080 screen the picture grows 1.8 times: nearest-pixel scaling then doubles
// some pixel rows and columns and not others, which makes ball edges and panel text
// look ragged; linear filtering keeps them smooth and still clearly legible.
constexpr const char* kScaleQuality = "linear";

// Where a window for a width x height picture goes in area: centred, at the picture's
// size or at the largest size of its shape that fits.
Rect WindowPlace(const Rect& area, int32_t width, int32_t height) {
    const int32_t areaWidth = std::max(area.Right - area.Left, 1);
    const int32_t areaHeight = std::max(area.Bottom - area.Top, 1);
    int32_t w = width;
    int32_t h = height;
    if (w > areaWidth || h > areaHeight) {
        // The shape kept: whichever side is the tighter fit decides.
        if (static_cast<int64_t>(areaWidth) * height <= static_cast<int64_t>(areaHeight) * width) {
            w = areaWidth;
            h = static_cast<int32_t>(static_cast<int64_t>(areaWidth) * height / width);
        } else {
            h = areaHeight;
            w = static_cast<int32_t>(static_cast<int64_t>(areaHeight) * width / height);
        }
    }
    const int32_t left = area.Left + (areaWidth - w) / 2;
    const int32_t top = area.Top + (areaHeight - h) / 2;
    return Rect{left, top, left + w, top + h};
}

}  // namespace

Display::Display() : device_(std::make_unique<DisplayDevice>()) {}

Display::~Display() {
    ReleasePresenter();
}

bool Display::Startup(WindowHandle window, int32_t width, int32_t height, bool fullScreen) {
    window_ = window;
    ReleasePresenter();
    fullScreen_ = fullScreen;
    primary_ = std::make_unique<Surface>();
    if (!primary_->Create(device_.get(), width, height)) {
        return false;
    }
    if (window_ != nullptr) {
        // The renderer comes first: making it may rebuild the window, which would lose
        // a placement made before.
        if (!MakePresenter(width, height)) {
            // Nothing could ever be shown: report it as a failed primary surface.
            primary_ = std::make_unique<Surface>();
            return false;
        }
        TakeWindow();
        if (fullScreen_) {
            EnterDesktopFullScreen();
        } else {
            EnterWindowMode();
        }
    }
    // The primary surface is the only clipped one: whatever hangs over its edge is trimmed.
    primary_->SetClipped(true);
    return true;
}

void Display::SetFullScreen(bool fullScreen) {
    if (!windowTaken_ || fullScreen == fullScreen_) {
        return;
    }
    fullScreen_ = fullScreen;
    if (fullScreen_) {
        EnterDesktopFullScreen();
    } else {
        EnterWindowMode();
    }
    Present();
}

// Keeps the window's place as it was before the display took it, to give back.
void Display::TakeWindow() {
    if (windowTaken_) {
        return;  // a second Startup keeps the place saved by the first
    }
    windowTaken_ = true;
    SDL_GetWindowPosition(window_, &savedWindow_.Left, &savedWindow_.Top);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    savedWindow_.Right = savedWindow_.Left + w;
    savedWindow_.Bottom = savedWindow_.Top + h;
    savedBordered_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_BORDERLESS) == 0;
}

// Gives the desktop back: the window returns to where and how it was before.
void Display::GiveBackWindow() {
    if (!windowTaken_) {
        return;
    }
    windowTaken_ = false;
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowResizable(window_, SDL_FALSE);
    SDL_SetWindowSize(window_, savedWindow_.Right - savedWindow_.Left,
                      savedWindow_.Bottom - savedWindow_.Top);
    SDL_SetWindowPosition(window_, savedWindow_.Left, savedWindow_.Top);
    SDL_SetWindowBordered(window_, savedBordered_ ? SDL_TRUE : SDL_FALSE);
}

// Desktop full screen: the monitor keeps its mode and the picture is scaled onto it.
// The window is first laid over the whole display by hand as well, because without a
// window manager (a bare X server, a kiosk) the full-screen request alone is ignored.
void Display::EnterDesktopFullScreen() {
    SDL_SetWindowResizable(window_, SDL_FALSE);
    SDL_Rect bounds;
    const int displayIndex = SDL_GetWindowDisplayIndex(window_);
    if (displayIndex >= 0 && SDL_GetDisplayBounds(displayIndex, &bounds) == 0) {
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_RaiseWindow(window_);
}

// A window with a frame that the player may resize, centred on the usable part of its
// display (without task bars and docks) at the picture's size, or at the largest size of
// the picture's shape that fits there.
void Display::EnterWindowMode() {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowResizable(window_, SDL_TRUE);
    const Rect picture = primary_->Bounds();
    SDL_Rect area{0, 0, picture.Right, picture.Bottom};
    const int displayIndex = SDL_GetWindowDisplayIndex(window_);
    if (displayIndex < 0 || SDL_GetDisplayUsableBounds(displayIndex, &area) != 0) {
        area = SDL_Rect{0, 0, picture.Right, picture.Bottom};
    }
    // The frame, where the system has one, must fit as well.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        area = SDL_Rect{area.x + left, area.y + top, area.w - left - right, area.h - top - bottom};
    }
    const Rect place = WindowPlace(Rect{area.x, area.y, area.x + area.w, area.y + area.h},
                                   picture.Right, picture.Bottom);
    SDL_SetWindowSize(window_, place.Right - place.Left, place.Bottom - place.Top);
    SDL_SetWindowPosition(window_, place.Left, place.Top);
    SDL_RaiseWindow(window_);
}

bool Display::MakePresenter(int32_t width, int32_t height) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) {
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, kScaleQuality);
    SDL_RenderSetLogicalSize(renderer_, width, height);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (texture_ == nullptr) {
        ReleasePresenter();
        return false;
    }
    return true;
}

void Display::ReleasePresenter() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
}

void Display::Shutdown() {
    // Counted also without a window, which has no desktop to give back.
    ++shutdownCount_;
    if (window_ != nullptr) {
        GiveBackWindow();
    }
    fullScreen_ = false;
    // The window may be destroyed soon after: its renderer must not outlive it.
    ReleasePresenter();
}

void Display::Draw(const Surface& source, const Rect& sourceRect) {
    if (primary_ == nullptr || !primary_->Sdl()) {
        return;
    }
    // The primary surface is the window's own logical picture (the renderer scales it
    // onto the screen), so the window's area on it is the whole primary surface.
    primary_->Copy(primary_->Bounds(), source.Sdl(), sourceRect);
    Present();
}

void Display::Present() {
    if (renderer_ == nullptr || texture_ == nullptr) {
        return;
    }
    const SdlSurface& picture = primary_->Sdl();
    SDL_UpdateTexture(texture_, nullptr, picture->pixels, picture->pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}
