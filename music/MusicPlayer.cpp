#include "music/MusicPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "music/MusicVolume.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 2048;
// The performance's music time runs at 768 ticks to the quarter note; with no piece
// setting a tempo that is 120 quarter notes a minute, 1536 ticks a second.
constexpr int64_t kMusicTicksPerSecond = 768 * 2;

}  // namespace

MusicPlayer::MusicPlayer() = default;

MusicPlayer::~MusicPlayer() {
    if (!started_) {
        return;
    }
    // SDL_mixer's decoders stay loaded (no Mix_Quit): a track may outlive its performance,
    // and freeing its piece needs the decoder that made it.
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MusicPlayer::Startup(WindowHandle) {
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
    startTick_ = SDL_GetTicks();
    return true;
}

void MusicPlayer::Volume(int32_t value) {
    if (value > 0) {
        return;  // values above 0 leave the volume as it is
    }
    volume_ = value;
    Mix_VolumeMusic(MixerVolumeFromHundredthsOfDb(value));
}

int32_t MusicPlayer::ClockTime() const {
    return started_ ? static_cast<int32_t>(SDL_GetTicks() - startTick_) : 0;
}

int32_t MusicPlayer::MusicTime() const {
    return static_cast<int32_t>(int64_t{ClockTime()} * kMusicTicksPerSecond / 1000);
}

int32_t MusicPlayer::LatencyTime() const {
    // What is written now is heard one output buffer later.
    return ClockTime() + kBufferSamples * 1000 / kSampleRate;
}
