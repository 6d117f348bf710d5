#pragma once

#include <cstdint>
#include <string>

#include "display/WindowHandle.h"
#include "toolkit/EventPump.h"
#include "toolkit/GameWindowListener.h"

// The game's SDL window: borderless, 800 x 600, centred; the display later makes it full
// screen or a window with a frame. It exists from the first time its handle is asked for
// (as a window's handle exists once the window is loaded) until Destroy, and while it
// exists its events reach the listener from whichever loop pumps the event queue. F11 is
// caught here, before the game's keys: the listener switches between full screen and a
// window. The window going away (ReportPlayerAway) is told apart from the focus changes
// its own showing and switching cause.
class GameWindow final : public EventSink {
  public:
    explicit GameWindow(GameWindowListener& listener);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The window, made (hidden) if it does not exist yet; null if SDL cannot make one.
    WindowHandle Handle();
    bool Exists() const { return window_ != nullptr; }
    bool Shown() const;
    uint32_t Id() const { return id_; }

    void Show();
    void Hide();
    void Destroy();
    void SetCaption(const std::string& caption);

    void HandleEvent(const SDL_Event& event) override;
    // For the game's loop once the queue is empty: the player has gone away when the
    // window lost the focus, or was minimised or hidden, and has not come back since. Not
    // reported while the window settles after being shown or switched between full
    // screen and a window; what is still away after that is reported then.
    void ReportPlayerAway();

    // How long the window may lose the focus, or be hidden, after it was shown or switched,
    // because of that.
    static constexpr uint32_t kSettleMs = 500;

  private:
    void Create();
    void HandleWindowEvent(uint8_t what);
    void SwitchFullScreen();
    void StartSettling();
    bool Settling();

    GameWindowListener& listener_;
    WindowHandle window_ = nullptr;
    uint32_t id_ = 0;
    std::string caption_ = "WORDTUMBLER 1.0";
    EventSink* previousFallback_ = nullptr;
    bool settling_ = false;     // shown or switched lately
    uint32_t settleStart_ = 0;  // when
    bool awayHeld_ = false;     // went away and has not come back yet
};
