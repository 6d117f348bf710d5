#include "music/MusicPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "music/MusicVolume.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 2048;

}  // namespace

MusicPlayer::MusicPlayer() = default;

MusicPlayer::~MusicPlayer() {
    if (!started_) {
        return;
    }
    // SDL_mixer's decoders stay loaded (no Mix_Quit): a track may outlive its player,
    // and freeing its piece needs the decoder that made it.
    // Held music is let go first: SDL_mixer keeps the hold for whatever plays next.
    Pause(false);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MusicPlayer::Startup() {
    if (started_) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    started_ = true;
    return true;
}

void MusicPlayer::Volume(int32_t value) {
    if (value > 0) {
        return;  // values above 0 leave the volume as it is
    }
    volume_ = value;
    Mix_VolumeMusic(MixerVolumeFromHundredthsOfDb(value));
}

void MusicPlayer::Pause(bool paused) {
    if (!started_ || paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused_) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}
