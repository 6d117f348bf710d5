/*
 * Starts SDL's video subsystem and opens one borderless, centred window; the destructor undoes
 * both in reverse order. It also polls events for a request to close.
 */
#include "display/DisplayWindow.h"

#include <SDL.h>

#include "display/WindowPixels.h"

DisplayWindow::DisplayWindow(const std::string& title, int32_t width, int32_t height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    // This is set only on success, so the destructor quits only a subsystem this object started.
    videoStarted_ = true;
    KeepWindowPixelsInMemory();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_BORDERLESS);
    if (window_ == nullptr) {
        error_ = SDL_GetError();
    }
}

DisplayWindow::~DisplayWindow() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool DisplayWindow::CloseRequested() {
    bool close = false;
    SDL_Event event;
    // Every pending event is drained, even after a close is seen, so none stays queued for the
    // next call.
    while (SDL_PollEvent(&event) != 0) {
        close = close || event.type == SDL_QUIT ||
                (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
    }
    return close;
}
