#include "gfx/clsDirectDraw7.h"

#include <SDL.h>

#include "gfx/DirectDrawDevice.h"
#include "gfx/clsDDSurface7.h"

namespace {

// On a 1920 x 1080 screen the picture grows 1.8 times: nearest-pixel scaling then doubles
// some pixel rows and columns and not others, which makes ball edges and panel text
// look ragged; linear filtering keeps them smooth and still clearly legible.
constexpr const char* kScaleQuality = "linear";

int32_t DepthFor(int32_t lBPP) {
    return (lBPP >= 1 && lBPP <= 32) ? lBPP : 32;
}

}  // namespace

clsDirectDraw7::clsDirectDraw7() : device_(std::make_unique<DirectDrawDevice>()) {}

clsDirectDraw7::~clsDirectDraw7() {
    ReleasePresenter();
}

bool clsDirectDraw7::Startup(WindowHandle hWnd, int32_t lWidth, int32_t lHeight, int32_t lBPP,
                             bool bFullscreen) {
    windowHandle_ = hWnd;
    ReleasePresenter();
    exclusive_ = bFullscreen;
    fullscreen_ = bFullscreen;
    if (bFullscreen) {
        modeBpp_ = DepthFor(lBPP);
        device_->SetBitsPerPixel(modeBpp_);
    }
    primary_ = std::make_unique<clsDDSurface7>();
    if (!primary_->Create(device_.get(), lWidth, lHeight, true)) {
        return false;
    }
    if (windowHandle_ != nullptr) {
        // The renderer comes first: making it may rebuild the window, which would lose
        // a full-screen placement made before.
        if (!MakePresenter(lWidth, lHeight)) {
            // Nothing could ever be shown: report it as a failed primary surface.
            primary_ = std::make_unique<clsDDSurface7>();
            return false;
        }
        if (bFullscreen) {
            EnterDesktopFullScreen();
        }
    }
    primary_->SetClipped(true);
    clipperAttached_ = true;
    return true;
}

// Desktop full screen: the monitor keeps its mode and the picture is scaled onto it.
// The window is first laid over the whole display by hand as well, because without a
// window manager (a bare X server, a kiosk) the full-screen request alone is ignored.
void clsDirectDraw7::EnterDesktopFullScreen() {
    if (desktopTaken_) {
        return;  // a second Startup keeps the place saved by the first
    }
    desktopTaken_ = true;
    SDL_GetWindowPosition(windowHandle_, &savedWindow_.Left, &savedWindow_.Top);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(windowHandle_, &w, &h);
    savedWindow_.Right = savedWindow_.Left + w;
    savedWindow_.Bottom = savedWindow_.Top + h;
    savedBordered_ = (SDL_GetWindowFlags(windowHandle_) & SDL_WINDOW_BORDERLESS) == 0;
    SDL_Rect bounds;
    const int displayIndex = SDL_GetWindowDisplayIndex(windowHandle_);
    if (displayIndex >= 0 && SDL_GetDisplayBounds(displayIndex, &bounds) == 0) {
        SDL_SetWindowBordered(windowHandle_, SDL_FALSE);
        SDL_SetWindowPosition(windowHandle_, bounds.x, bounds.y);
        SDL_SetWindowSize(windowHandle_, bounds.w, bounds.h);
    }
    SDL_SetWindowFullscreen(windowHandle_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_RaiseWindow(windowHandle_);
}

// Gives the desktop back: the window returns to where and how it was before.
void clsDirectDraw7::LeaveDesktopFullScreen() {
    if (!desktopTaken_) {
        return;
    }
    desktopTaken_ = false;
    SDL_SetWindowFullscreen(windowHandle_, 0);
    SDL_SetWindowSize(windowHandle_, savedWindow_.Right - savedWindow_.Left,
                      savedWindow_.Bottom - savedWindow_.Top);
    SDL_SetWindowPosition(windowHandle_, savedWindow_.Left, savedWindow_.Top);
    SDL_SetWindowBordered(windowHandle_, savedBordered_ ? SDL_TRUE : SDL_FALSE);
}

bool clsDirectDraw7::MakePresenter(int32_t lWidth, int32_t lHeight) {
    renderer_ = SDL_CreateRenderer(windowHandle_, -1, 0);
    if (renderer_ == nullptr) {
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, kScaleQuality);
    SDL_RenderSetLogicalSize(renderer_, lWidth, lHeight);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 lWidth, lHeight);
    if (texture_ == nullptr) {
        ReleasePresenter();
        return false;
    }
    return true;
}

void clsDirectDraw7::ReleasePresenter() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
}

void clsDirectDraw7::Shutdown() {
    // Asked for whatever Startup did, also after a windowed start.
    ++restoreCount_;
    exclusive_ = false;
    if (windowHandle_ != nullptr) {
        LeaveDesktopFullScreen();
    }
    fullscreen_ = false;
    // The window may be destroyed soon after: its renderer must not outlive it.
    ReleasePresenter();
}

RECT clsDirectDraw7::ScreenRect() {
    if (windowHandle_ != nullptr) {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        SDL_GetWindowPosition(windowHandle_, &x, &y);
        SDL_GetWindowSize(windowHandle_, &w, &h);
        windowRect_ = RECT{x, y, x + w, y + h};
    } else if (primary_ != nullptr) {
        windowRect_ = primary_->SurfaceRect();
    }
    return windowRect_;
}

void clsDirectDraw7::Draw(const clsDDSurface7& cddsSource, const RECT& srcRect) {
    Blt(cddsSource.Surface(), srcRect);
}

void clsDirectDraw7::Blt(const PlatformSurface& ddsSource, const RECT& srcRect) {
    if (primary_ == nullptr || !primary_->Surface()) {
        return;
    }
    ScreenRect();
    // The primary surface is the window's own logical picture (the renderer scales it
    // onto the screen), so the window's area on it is the whole primary surface.
    primary_->Blt(primary_->SurfaceRect(), ddsSource, srcRect);
    Present();
}

void clsDirectDraw7::Present() {
    if (renderer_ == nullptr || texture_ == nullptr) {
        return;
    }
    const PlatformSurface& picture = primary_->Surface();
    SDL_UpdateTexture(texture_, nullptr, picture->pixels, picture->pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}
