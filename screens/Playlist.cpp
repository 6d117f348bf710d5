#include "screens/Playlist.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "music/MusicError.h"
#include "music/MusicPlayer.h"
#include "music/Track.h"
#include "screens/GameScreenHost.h"
#include "toolkit/Toolkit.h"

namespace {

struct TrackFile {
    std::string_view file;
    std::string_view failure;
};

// Track 1 to 6. The third piece is heard twice, as the third and the sixth track. Kept
// on purpose: the sixth track's message names "rondos", although it loads techrain.mid
// (docs/QUIRKS.md, Music).
constexpr std::array<TrackFile, Playlist::kTracks> kTrackFiles{{
    {"rondosflute.mid", "Error loading music file rondosflute"},
    {"lallegro.mid", "Error loading music file lallegro"},
    {"techrain.mid", "Error loading music file techrain"},
    {"symphony.rmi", "Error loading music file symphony"},
    {"cantata.mid", "Error loading music file cantata"},
    {"techrain.mid", "Error loading music file rondos"},
}};

// Kept on purpose: start-up sets this volume, but values above 0 are ignored, so the
// performance keeps its full volume (docs/QUIRKS.md, Music).
constexpr int32_t kStartVolume = 2500;

// The player's volume, 0 to 100, as the music player's hundredths of a decibel: 100 is
// full volume (0), 50 half the amplitude (about -602), 0 near silence (-10000).
int32_t HundredthsOfDbFromPercent(int32_t percent) {
    constexpr int32_t kSilence = -10000;
    if (percent <= 0) {
        return kSilence;
    }
    const double hundredths = 2000.0 * std::log10(std::min(percent, 100) / 100.0);
    return std::max(kSilence, static_cast<int32_t>(std::lround(hundredths)));
}

}  // namespace

Playlist::Playlist(GameScreenHost& host) : host_(host) {}

Playlist::~Playlist() = default;

std::string Playlist::Start() {
    if (!host_.MusicOn()) {
        // The player turned the music off: no player, no synthesiser, no track is loaded,
        // and so a missing music file cannot stop the game.
        Toolkit::Trace("music off");
        return {};
    }
    music_ = host_.NewMusic();
    if (!music_->Startup()) {
        return "Error initializing DirectMusic\nThe music could not start: " + LastMusicError();
    }
    const std::filesystem::path folder(host_.ProgramFolder());
    // Every track is read and checked now; only the first gets its synthesiser now, and
    // each later one when its turn comes, so that one synthesiser plays at a time.
    for (size_t k = 0; k < tracks_.size(); ++k) {
        tracks_[k] = host_.NewTrack();
        if (!tracks_[k]->Load(*music_, (folder / kTrackFiles[k].file).string()) ||
            (k == 0 && !tracks_[k]->Prepare())) {
            return std::string(kTrackFiles[k].failure);
        }
    }
    music_->Volume(kStartVolume);
    // The player's volume comes on top of the start-up volume.
    music_->Volume(HundredthsOfDbFromPercent(host_.MusicVolume()));
    Toolkit::Trace("music on, volume " + std::to_string(host_.MusicVolume()));
    tracks_[0]->Play();
    trackNumber_ = 1;
    return {};
}

void Playlist::Step() {
    if (!music_) {
        return;  // no music this game
    }
    // Tried from track 5 down to track 1, one step at most. The sixth is never released
    // here; after it the game is silent. A track that is already gone counts as finished.
    for (int k = kTracks - 1; k >= 1; --k) {
        auto& current = tracks_[k - 1];
        if (trackNumber_ == k && (!current || !current->Playing())) {
            current.reset();
            if (tracks_[k]) {
                tracks_[k]->Play();
            }
            ++trackNumber_;
            return;
        }
    }
}

void Playlist::Pause(bool paused) {
    if (music_) {
        music_->Pause(paused);
    }
}

void Playlist::Release() {
    for (auto& track : tracks_) {
        track.reset();
    }
}
