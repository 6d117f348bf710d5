#pragma once

#include <cstdint>
#include <memory>

#include "display/SdlSurface.h"
#include "display/Rect.h"
#include "display/WindowHandle.h"

class Surface;
class DisplayDevice;
struct SDL_Renderer;
struct SDL_Texture;

// The display: takes over the screen for the game window and presents a finished
// picture. Full screen never switches the monitor's mode: the window goes to desktop
// full screen and an 800 x 600 logical picture is scaled onto it, aspect kept.
// With a null window handle the display lives in memory only (simulator, tests): the
// primary surface is an ordinary surface and Draw copies into it.
class Display final {
  public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Startup(WindowHandle window, int32_t width, int32_t height, int32_t bitsPerPixel,
                 bool fullScreen);
    void Shutdown();
    void Copy(const SdlSurface& source, const Rect& srcRect);
    void Draw(const Surface& source, const Rect& srcRect);

    const void* DXObj() const { return this; }
    DisplayDevice* Device() const { return device_.get(); }
    Rect ScreenRect();

    // Ours: what Startup asked of the screen, and the primary surface (for tests).
    int32_t DisplayModeBitsPerPixel() const { return modeBpp_; }
    bool FullScreen() const { return fullscreen_; }
    bool CooperationExclusive() const { return exclusive_; }
    int32_t RestoreDisplayModeCount() const { return restoreCount_; }
    Surface* Primary() const { return primary_.get(); }
    // Whether Draw also shows the picture in the window (a renderer is live).
    bool Presenting() const { return renderer_ != nullptr; }

  private:
    void EnterDesktopFullScreen();
    void LeaveDesktopFullScreen();
    bool MakePresenter(int32_t width, int32_t height);
    void ReleasePresenter();
    void Present();

    std::unique_ptr<DisplayDevice> device_;
    std::unique_ptr<Surface> primary_;
    WindowHandle windowHandle_ = nullptr;
    Rect windowRect_{};
    bool clipperAttached_ = false;
    int32_t modeBpp_ = 0;
    bool fullscreen_ = false;
    bool exclusive_ = false;
    int32_t restoreCount_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Rect savedWindow_{};  // the window's place before full screen, to give back
    bool savedBordered_ = true;
    bool desktopTaken_ = false;
};
