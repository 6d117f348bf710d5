#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "display/PresentPath.h"
#include "display/Rect.h"
#include "display/WindowHandle.h"

class Surface;
class DisplayDevice;
class Presenter;

// The display: keeps the primary surface, the finished picture, and shows it in the game
// window, full screen or in a window. Full screen never switches the monitor's mode: the
// window goes to desktop full screen and the logical picture is scaled onto it, aspect
// kept, with black bars. In a window the picture is scaled the same way: the window opens
// at the picture's size, or the largest size of its shape that fits the screen, and the
// player may resize it. With a null window the display lives in memory only (simulator,
// tests): Draw then only copies into the primary surface.
//
// Only what changed is sent to the screen: Draw compares the new picture with the one
// shown and passes on just the places that differ. The whole picture is shown again
// only for the first frame, a switch of mode, a resize, or on Repaint.
class Display final {
  public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Makes a width x height primary surface and, with a window, the renderer that shows
    // it, full screen or in a window, by the path asked for (Automatic chooses). False when
    // either cannot be made; the primary surface is then empty.
    bool Startup(WindowHandle window, int32_t width, int32_t height, bool fullScreen,
                 PresentPath path = PresentPath::Automatic);
    // Switches between full screen and a window and shows the picture again; nothing
    // without a window.
    void SetFullScreen(bool fullScreen);
    // Gives the window back as it was before Startup (and with it the desktop) and lets go
    // of the renderer, which must not outlive the window.
    void Shutdown();
    // Copies sourceRect of source over the whole primary surface, black included, and
    // shows the result in the window.
    void Draw(const Surface& source, const Rect& sourceRect);
    // The same, for a source that differs from the last one drawn only inside the places
    // drawn (in primary surface pixels): only those are compared.
    void Draw(const Surface& source, const Rect& sourceRect, const std::vector<Rect>& drawn);
    // Shows the whole picture again: the window lost what it showed.
    void Repaint();

    // What surfaces are created on; there for as long as the display.
    DisplayDevice* Device() const { return device_.get(); }
    // Null before Startup.
    Surface* Primary() const { return primary_.get(); }
    // Whether Draw also shows the picture in the window (a renderer is live).
    bool Presenting() const { return presenter_ != nullptr; }
    // Hardware or Software while presenting, Automatic otherwise.
    PresentPath Path() const { return path_; }
    // The places of the primary surface the last Draw found changed (all of it when the
    // picture was copied whole): what was sent to the screen.
    const std::vector<Rect>& LastChanges() const { return changes_; }
    // Whether the picture is shown full screen: as the last Startup or SetFullScreen
    // asked, and no Shutdown came since.
    bool FullScreen() const { return fullScreen_; }
    // How many times Shutdown ran: the game must give the desktop back on every way out.
    int32_t ShutdownCount() const { return shutdownCount_; }

  private:
    void TakeWindow();
    void GiveBackWindow();
    void EnterDesktopFullScreen();
    void EnterWindowMode();
    void DrawChanges(const Surface& source, const Rect& sourceRect, const std::vector<Rect>* drawn);
    bool MakePresenter(PresentPath path);
    bool UsePresenter(std::unique_ptr<Presenter> presenter, PresentPath path);
    void ReleasePresenter();
    void Present(bool whole);

    std::unique_ptr<DisplayDevice> device_;
    std::unique_ptr<Surface> primary_;
    WindowHandle window_ = nullptr;
    bool fullScreen_ = false;
    int32_t shutdownCount_ = 0;
    std::unique_ptr<Presenter> presenter_;
    PresentPath path_ = PresentPath::Automatic;
    std::vector<Rect> changes_;
    bool firstDraw_ = true;  // the next Draw is the first since Startup
    Rect savedWindow_{};     // the window's place before Startup, to give back
    bool savedBordered_ = true;
    bool windowTaken_ = false;
};
