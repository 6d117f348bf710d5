#include "toolkit/GameWindow.h"

#include <SDL.h>

#include "rules/Geometry.h"
#include "toolkit/KeyCodes.h"

GameWindow::GameWindow(GameWindowListener& listener) : listener_(listener) {}

GameWindow::~GameWindow() {
    Destroy();
}

WindowHandle GameWindow::Handle() {
    if (window_ == nullptr) {
        Create();
    }
    return window_;
}

bool GameWindow::Shown() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0;
}

void GameWindow::Create() {
    constexpr uint32_t kFlags =
        SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(caption_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               Geometry::kScreenWidth, Geometry::kScreenHeight, kFlags);
    if (window_ == nullptr) {
        return;
    }
    id_ = SDL_GetWindowID(window_);
    EventPump::Register(id_, this);
    // The quit request (Ctrl+C in a terminal, the session ending) belongs to no window;
    // while the game window exists it closes the game like its own close request.
    previousFallback_ = EventPump::CurrentFallback();
    EventPump::SetFallback(this);
}

void GameWindow::Show() {
    if (Handle() == nullptr) {
        return;
    }
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    StartSettling();
}

void GameWindow::Hide() {
    if (window_ != nullptr) {
        SDL_HideWindow(window_);
    }
}

void GameWindow::Destroy() {
    if (window_ == nullptr) {
        return;
    }
    EventPump::Unregister(id_);
    if (EventPump::CurrentFallback() == this) {
        EventPump::SetFallback(previousFallback_);
    }
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    id_ = 0;
    previousFallback_ = nullptr;
    settling_ = false;
    awayHeld_ = false;
}

void GameWindow::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (window_ != nullptr) {
        SDL_SetWindowTitle(window_, caption_.c_str());
    }
}

void GameWindow::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11) {
                // Held down, F11 switches once.
                if (event.key.repeat == 0) {
                    SwitchFullScreen();
                }
                break;
            }
            // Kept on purpose: a held key repeats as presses (docs/QUIRKS.md, Play).
            listener_.OnKeyDown(
                KeyCodes::VirtualKeyCode(event.key.keysym.sym, event.key.keysym.scancode));
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        case SDL_QUIT:
            listener_.OnCloseRequest();
            break;
        default:
            break;
    }
}

void GameWindow::HandleWindowEvent(uint8_t what) {
    switch (what) {
        case SDL_WINDOWEVENT_CLOSE:
            listener_.OnCloseRequest();
            break;
        // Held until the queue is empty (ReportPlayerAway): the window's own changes, such
        // as a new frame, hide it and show it again, or take the focus and give it back,
        // in one go.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            awayHeld_ = true;
            break;
        // The window system kept none of the picture it covered: only a whole one mends it.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            listener_.OnPictureLost();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            awayHeld_ = false;
            break;
        default:
            break;
    }
}

void GameWindow::SwitchFullScreen() {
    listener_.OnFullScreenKey();
    StartSettling();
}

void GameWindow::StartSettling() {
    settling_ = true;
    settleStart_ = SDL_GetTicks();
}

bool GameWindow::Settling() {
    if (settling_ && !SDL_TICKS_PASSED(SDL_GetTicks(), settleStart_ + kSettleMs)) {
        return true;
    }
    settling_ = false;
    return false;
}

void GameWindow::ReportPlayerAway() {
    if (awayHeld_ && !Settling()) {
        awayHeld_ = false;
        listener_.OnPlayerAway();
    }
}
