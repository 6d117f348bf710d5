#pragma once

#include <cstdint>
#include <string>

#include "toolkit/EventPump.h"
#include "toolkit/GameWindowListener.h"
#include "display/WindowHandle.h"

// The game's SDL window: borderless, 800 x 600, centred, kept out of the task bar; the
// display later makes it full screen. It exists from the first time its handle is asked
// for (as a window's handle exists once the window is loaded) until Destroy, and while
// it exists its events reach the listener from whichever loop pumps the event queue.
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

  private:
    void Create();

    GameWindowListener& listener_;
    WindowHandle window_ = nullptr;
    uint32_t id_ = 0;
    std::string caption_ = "WORDTUMBLER 1.0";
    EventSink* previousFallback_ = nullptr;
};
