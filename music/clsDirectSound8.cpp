#include "music/clsDirectSound8.h"

#include <SDL.h>

clsDirectSound8::clsDirectSound8() = default;

clsDirectSound8::~clsDirectSound8() {
    if (opened_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void clsDirectSound8::Startup(WindowHandle) {
    if (!opened_) {
        opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
}
