#include "display/Display.h"

#include <SDL.h>

#include "display/DisplayDevice.h"
#include "display/Surface.h"

namespace {

// On a 1920 x 1080 screen the picture grows 1.8 times: nearest-pixel scaling then doubles
// some pixel rows and columns and not others, which makes ball edges and panel text
// look ragged; linear filtering keeps them smooth and still clearly legible.
constexpr const char* kScaleQuality = "linear";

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
        // a full-screen placement made before.
        if (!MakePresenter(width, height)) {
            // Nothing could ever be shown: report it as a failed primary surface.
            primary_ = std::make_unique<Surface>();
            return false;
        }
        if (fullScreen) {
            EnterDesktopFullScreen();
        }
    }
    // The primary surface is the only clipped one: whatever hangs over its edge is trimmed.
    primary_->SetClipped(true);
    return true;
}

// Desktop full screen: the monitor keeps its mode and the picture is scaled onto it.
// The window is first laid over the whole display by hand as well, because without a
// window manager (a bare X server, a kiosk) the full-screen request alone is ignored.
void Display::EnterDesktopFullScreen() {
    if (desktopTaken_) {
        return;  // a second Startup keeps the place saved by the first
    }
    desktopTaken_ = true;
    SDL_GetWindowPosition(window_, &savedWindow_.Left, &savedWindow_.Top);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    savedWindow_.Right = savedWindow_.Left + w;
    savedWindow_.Bottom = savedWindow_.Top + h;
    savedBordered_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_BORDERLESS) == 0;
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

// Gives the desktop back: the window returns to where and how it was before.
void Display::LeaveDesktopFullScreen() {
    if (!desktopTaken_) {
        return;
    }
    desktopTaken_ = false;
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, savedWindow_.Right - savedWindow_.Left,
                      savedWindow_.Bottom - savedWindow_.Top);
    SDL_SetWindowPosition(window_, savedWindow_.Left, savedWindow_.Top);
    SDL_SetWindowBordered(window_, savedBordered_ ? SDL_TRUE : SDL_FALSE);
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
    // Counted also after a windowed start, which has no desktop to give back.
    ++shutdownCount_;
    if (window_ != nullptr) {
        LeaveDesktopFullScreen();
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
