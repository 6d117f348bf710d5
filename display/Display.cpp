#include "display/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "display/ChangedAreas.h"
#include "display/DisplayDevice.h"
#include "display/RendererPresenter.h"
#include "display/Surface.h"
#include "display/WindowSurfacePresenter.h"
#include "system/GraphicsDevice.h"

namespace {

uint32_t* PixelAt(SDL_Surface* surface, int32_t x, int32_t y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<ptrdiff_t>(y) * surface->pitch) +
           x;
}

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

bool Display::Startup(WindowHandle window, int32_t width, int32_t height, bool fullScreen,
                      PresentPath path) {
    window_ = window;
    ReleasePresenter();
    fullScreen_ = fullScreen;
    firstDraw_ = true;
    primary_ = std::make_unique<Surface>();
    if (!primary_->Create(device_.get(), width, height)) {
        return false;
    }
    if (window_ != nullptr) {
        // The renderer comes first: making it may rebuild the window, which would lose
        // a placement made before.
        if (!MakePresenter(path)) {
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
    Repaint();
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

bool Display::MakePresenter(PresentPath path) {
    const Rect picture = primary_->Bounds();
    const bool askCard = path == PresentPath::Hardware ||
                         (path == PresentPath::Automatic && GraphicsDeviceMayExist());
    if (askCard) {
        auto renderer = RendererPresenter::Create(window_, picture.Right, picture.Bottom);
        if (renderer && (path == PresentPath::Hardware || !renderer->DrawsOnProcessor())) {
            return UsePresenter(std::move(renderer), PresentPath::Hardware);
        }
    }
    auto surface = std::make_unique<WindowSurfacePresenter>(window_);
    if (surface->Ready()) {
        return UsePresenter(std::move(surface), PresentPath::Software);
    }
    // A window with no pixels of its own to give: the renderer is all there is.
    return UsePresenter(RendererPresenter::Create(window_, picture.Right, picture.Bottom),
                        PresentPath::Hardware);
}

bool Display::UsePresenter(std::unique_ptr<Presenter> presenter, PresentPath path) {
    if (!presenter) {
        return false;
    }
    presenter_ = std::move(presenter);
    path_ = path;
    return true;
}

void Display::ReleasePresenter() {
    presenter_.reset();
    path_ = PresentPath::Automatic;
    changes_.clear();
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
    DrawChanges(source, sourceRect, nullptr);
}

void Display::Draw(const Surface& source, const Rect& sourceRect, const std::vector<Rect>& drawn) {
    DrawChanges(source, sourceRect, &drawn);
}

void Display::DrawChanges(const Surface& source, const Rect& sourceRect,
                          const std::vector<Rect>* drawn) {
    if (primary_ == nullptr || !primary_->Sdl()) {
        return;
    }
    // The primary surface is the window's own logical picture (the presenter scales it
    // onto the screen), so the window's area on it is the whole primary surface.
    SDL_Surface* shown = primary_->Sdl().get();
    SDL_Surface* next = source.Sdl().get();
    const bool sameSize = sourceRect.Right - sourceRect.Left == shown->w &&
                          sourceRect.Bottom - sourceRect.Top == shown->h;
    if (next == nullptr || !sameSize || sourceRect.Left < 0 || sourceRect.Top < 0 ||
        sourceRect.Right > next->w || sourceRect.Bottom > next->h) {
        primary_->Copy(primary_->Bounds(), source.Sdl(), sourceRect);
        changes_.assign(1, primary_->Bounds());
        firstDraw_ = false;
        Present(true);
        return;
    }
    const auto* first = PixelAt(next, sourceRect.Left, sourceRect.Top);
    // The first picture is compared whole and shown whole: what was drawn before the
    // places noted counts too.
    const bool firstDraw = firstDraw_;
    firstDraw_ = false;
    changes_ = ChangedAreas::Find(PixelAt(shown, 0, 0), shown->pitch, first, next->pitch, shown->w,
                                  shown->h, firstDraw ? nullptr : drawn);
    for (const Rect& area : changes_) {
        const size_t bytes = static_cast<size_t>(area.Right - area.Left) * sizeof(uint32_t);
        for (int32_t y = area.Top; y < area.Bottom; ++y) {
            std::memcpy(PixelAt(shown, area.Left, y),
                        PixelAt(next, sourceRect.Left + area.Left, sourceRect.Top + y), bytes);
        }
    }
    Present(firstDraw);
}

void Display::Repaint() {
    Present(true);
}

void Display::Present(bool whole) {
    if (presenter_ != nullptr) {
        presenter_->Show(primary_->Sdl().get(), changes_, whole);
    }
}
