#pragma once

#include <cstdint>
#include <memory>

#include "gfx/PlatformSurface.h"
#include "gfx/RECT.h"
#include "platform/WindowHandle.h"

class clsDDSurface7;
class DirectDrawDevice;
struct SDL_Renderer;
struct SDL_Texture;

// The display: takes over the screen for the game window and presents a finished
// picture. Full screen never switches the monitor's mode: the window goes to desktop
// full screen and an 800 x 600 logical picture is scaled onto it, aspect kept.
// With a null window handle the display lives in memory only (simulator, tests): the
// primary surface is an ordinary surface and Draw copies into it.
class clsDirectDraw7 final {
  public:
    clsDirectDraw7();
    ~clsDirectDraw7();
    clsDirectDraw7(const clsDirectDraw7&) = delete;
    clsDirectDraw7& operator=(const clsDirectDraw7&) = delete;

    bool Startup(WindowHandle hWnd, int32_t lWidth, int32_t lHeight, int32_t lBPP,
                 bool bFullscreen);
    void Shutdown();
    void Blt(const PlatformSurface& ddsSource, const RECT& srcRect);
    void Draw(const clsDDSurface7& cddsSource, const RECT& srcRect);

    const void* DXObj() const { return this; }
    DirectDrawDevice* ddObj() const { return device_.get(); }
    RECT ScreenRect();

    // Ours: what Startup asked of the screen, and the primary surface (for tests).
    int32_t DisplayModeBitsPerPixel() const { return modeBpp_; }
    bool FullScreen() const { return fullscreen_; }
    bool CooperationExclusive() const { return exclusive_; }
    int32_t RestoreDisplayModeCount() const { return restoreCount_; }
    clsDDSurface7* Primary() const { return primary_.get(); }
    // Whether Draw also shows the picture in the window (a renderer is live).
    bool Presenting() const { return renderer_ != nullptr; }

  private:
    void EnterDesktopFullScreen();
    void LeaveDesktopFullScreen();
    bool MakePresenter(int32_t lWidth, int32_t lHeight);
    void ReleasePresenter();
    void Present();

    std::unique_ptr<DirectDrawDevice> device_;
    std::unique_ptr<clsDDSurface7> primary_;
    WindowHandle windowHandle_ = nullptr;
    RECT windowRect_{};
    bool clipperAttached_ = false;
    int32_t modeBpp_ = 0;
    bool fullscreen_ = false;
    bool exclusive_ = false;
    int32_t restoreCount_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    RECT savedWindow_{};  // the window's place before full screen, to give back
    bool savedBordered_ = true;
    bool desktopTaken_ = false;
};
