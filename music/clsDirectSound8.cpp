#include "music/clsDirectSound8.h"

#include <SDL.h>

clsDirectSound8::clsDirectSound8() = default;

clsDirectSound8::~clsDirectSound8() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (opened_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void clsDirectSound8::Startup(WindowHandle) {
    if (!opened_) {
        opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!opened_ || device_ != 0) {
        return;
    }
    // The default output device, held for the window's lifetime. It stays paused: nothing
    // in the game plays through it, and a paused queue-mode device needs no callback.
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 2048;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}
