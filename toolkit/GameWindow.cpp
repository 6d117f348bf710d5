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
    constexpr uint32_t kFlags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS |
                                SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALLOW_HIGHDPI;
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
            // Kept on purpose: a held key repeats as presses (docs/QUIRKS.md, Play).
            listener_.OnKeyDown(
                KeyCodes::VirtualKeyCode(event.key.keysym.sym, event.key.keysym.scancode));
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                listener_.OnCloseRequest();
            }
            break;
        case SDL_QUIT:
            listener_.OnCloseRequest();
            break;
        default:
            break;
    }
}
