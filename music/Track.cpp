#include "music/Track.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "music/MidiSource.h"
#include "music/MusicPlayer.h"

namespace {

// SDL_mixer has one music channel; this is the piece on it, so that a track can tell
// whether it is its own piece that plays.
Mix_Music* g_nowPlaying = nullptr;

}  // namespace

struct Track::Impl {
    MusicPlayer* dm = nullptr;
    std::optional<MidiSource> source;  // kept while SDL_mixer holds the piece
    Mix_Music* music = nullptr;
    bool looping = false;
    std::string name;

    void Unload() {
        if (music != nullptr) {
            if (g_nowPlaying == music) {
                Mix_HaltMusic();
                g_nowPlaying = nullptr;
            }
            Mix_FreeMusic(music);
            music = nullptr;
        }
        source.reset();
        name.clear();
    }
};

Track::Track() : impl_(new Impl) {}

Track::~Track() {
    impl_->Unload();
    delete impl_;
}

bool Track::Load(MusicPlayer& dm, const std::string& file) {
    if (file.empty()) {
        return false;
    }
    impl_->dm = &dm;
    impl_->Unload();
    if (!dm.Started()) {
        return false;
    }
    auto source = MidiSource::FromFile(file);
    if (!source) {
        return false;
    }
    const auto smf = source->Smf();
    // The type is named rather than guessed: SDL_mixer takes a RIFF file for a module,
    // and the inner file is plain MIDI however the outer one was named.
    SDL_RWops* rw = SDL_RWFromConstMem(smf.data(), static_cast<int>(smf.size()));
    Mix_Music* music = rw != nullptr ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
    if (music == nullptr) {
        return false;  // among others: no soundfont for the synthesiser
    }
    impl_->music = music;
    impl_->name = source->Summary().name.empty() ? std::filesystem::path(file).stem().string()
                                                 : source->Summary().name;
    impl_->source = std::move(source);
    return true;
}

void Track::Play() {
    if (impl_->music == nullptr) {
        return;
    }
    // A piece that cannot start simply does not play: the playlist then moves on at its
    // next step, and the game goes on without it.
    if (Mix_PlayMusic(impl_->music, impl_->looping ? -1 : 1) == 0) {
        g_nowPlaying = impl_->music;
    }
}

bool Track::Playing() const {
    return impl_->music != nullptr && g_nowPlaying == impl_->music && Mix_PlayingMusic() != 0;
}

void Track::Stop() {
    if (impl_->music != nullptr && g_nowPlaying == impl_->music) {
        Mix_HaltMusic();
        g_nowPlaying = nullptr;
    }
}

bool Track::Looping() const {
    return impl_->looping;
}

void Track::Looping(bool value) {
    impl_->looping = value;
}

int32_t Track::Length() const {
    return impl_->source ? MusicTimeLength(impl_->source->Summary()) : 0;
}

std::string Track::Name() const {
    return impl_->name;
}
