#pragma once

#include <cstdint>
#include <vector>

#include "display/PictureScaler.h"
#include "display/Presenter.h"
#include "display/Rect.h"
#include "display/SdlSurface.h"
#include "display/WindowHandle.h"

struct SDL_Rect;

// The software path: the picture is scaled by the game into the window's own pixels, and
// only the places that changed are sent to the window system. There is no graphics
// context at all, so nothing else keeps a processor busy between frames.
class WindowSurfacePresenter final : public Presenter {
  public:
    explicit WindowSurfacePresenter(WindowHandle window);
    ~WindowSurfacePresenter() override;
    WindowSurfacePresenter(const WindowSurfacePresenter&) = delete;
    WindowSurfacePresenter& operator=(const WindowSurfacePresenter&) = delete;

    // False when the window has no pixels of its own to draw in.
    bool Ready();
    void Show(SDL_Surface* picture, const std::vector<Rect>& changed, bool whole) override;

  private:
    void Fit(const SDL_Surface* picture, const SDL_Surface* screen);
    void FillBars(SDL_Surface* screen) const;
    void ScaleInto(SDL_Surface* picture, SDL_Surface* screen, const Rect& target);

    WindowHandle window_;
    PictureScaler scaler_;
    Rect place_{};  // where the scaled picture lies in the window
    int32_t screenWidth_ = 0;
    int32_t screenHeight_ = 0;
    bool shown_ = false;
    SdlSurface staging_;  // for a window whose pixels are not 32-bit RGB
    std::vector<SDL_Rect> updates_;
};
