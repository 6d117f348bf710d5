#include "music/Track.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>

#include "music/MidiSource.h"
#include "music/MusicPlayer.h"

namespace {

// SDL_mixer has one music channel; this is the piece on it, so that a track can tell
// whether it is its own piece that plays.
Mix_Music* pieceOnTheChannel = nullptr;

}  // namespace

// The loaded piece: SDL_mixer's music, and the file it reads from while it plays.
struct Track::Piece {
    std::optional<MidiSource> source;
    Mix_Music* music = nullptr;

    void Unload() {
        if (music != nullptr) {
            if (pieceOnTheChannel == music) {
                Mix_HaltMusic();
                pieceOnTheChannel = nullptr;
            }
            Mix_FreeMusic(music);
            music = nullptr;
        }
        source.reset();
    }
};

Track::Track() : piece_(std::make_unique<Piece>()) {}

Track::~Track() {
    piece_->Unload();
}

bool Track::Load(MusicPlayer& player, const std::string& file) {
    if (file.empty()) {
        return false;
    }
    piece_->Unload();
    if (!player.Started()) {
        return false;
    }
    piece_->source = MidiSource::FromFile(file);
    return piece_->source.has_value();
}

bool Track::Prepare() {
    if (piece_->music != nullptr) {
        return true;
    }
    if (!piece_->source) {
        return false;
    }
    const auto smf = piece_->source->Smf();
    // The type is named rather than guessed: SDL_mixer takes a RIFF file for a module,
    // and the inner file is plain MIDI however the outer one was named.
    SDL_RWops* rw = SDL_RWFromConstMem(smf.data(), static_cast<int>(smf.size()));
    piece_->music = rw != nullptr ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
    return piece_->music != nullptr;  // among others: no soundfont for the synthesiser
}

void Track::Play() {
    // A piece that cannot start simply does not play: the playlist then moves on at its
    // next step, and the game goes on without it.
    if (Prepare() && Mix_PlayMusic(piece_->music, 1) == 0) {
        pieceOnTheChannel = piece_->music;
    }
}

bool Track::Playing() const {
    return piece_->music != nullptr && pieceOnTheChannel == piece_->music &&
           Mix_PlayingMusic() != 0;
}

void Track::Stop() {
    if (piece_->music != nullptr && pieceOnTheChannel == piece_->music) {
        Mix_HaltMusic();
        pieceOnTheChannel = nullptr;
    }
}
