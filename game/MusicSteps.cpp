// The game window's music: starting the performance and the six tracks when a game
// starts, the playlist step of the main loop, and releasing the tracks when it ends.

#include <array>
#include <filesystem>
#include <string_view>

#include "game/FormMain.h"
#include "game/GameHost.h"
#include "music/Track.h"
#include "music/MusicPlayer.h"

namespace {

struct TrackFile {
    std::string_view file;
    std::string_view failure;
};

// Track1 to Track6. The third piece is heard twice, as the third and the sixth track.
// Kept on purpose: the sixth track's message names "rondos", although it loads
// techrain.mid (docs/QUIRKS.md, Messages).
constexpr std::array<TrackFile, FormMain::kTracks> kTrackFiles{{
    {"rondosflute.mid", "Error loading music file rondosflute"},
    {"lallegro.mid", "Error loading music file lallegro"},
    {"techrain.mid", "Error loading music file techrain"},
    {"symphony.rmi", "Error loading music file symphony"},
    {"cantata.mid", "Error loading music file cantata"},
    {"techrain.mid", "Error loading music file rondos"},
}};

// Kept on purpose: start-up sets this volume, but values above 0 are ignored, so the
// performance keeps its default (full) volume (docs/QUIRKS.md, Music).
constexpr int32_t kStartVolume = 2500;

}  // namespace

bool FormMain::StartMusic() {
    Music = Host().NewMusic();
    if (!Music->Startup(Host().Window())) {
        Host().MessageBox("Error initializing DirectMusic");
        EndGame();
        return false;
    }
    const std::filesystem::path folder(Host().ProgramFolder());
    for (size_t k = 0; k < Tracks.size(); ++k) {
        Tracks[k] = Host().NewSequence();
        const std::string path = (folder / kTrackFiles[k].file).string();
        if (!Tracks[k]->Load(*Music, path)) {
            Host().MessageBox(std::string(kTrackFiles[k].failure));
            EndGame();
            return false;
        }
    }
    Music->Volume(kStartVolume);
    Tracks[0]->Play();
    return true;
}

void FormMain::CheckMusic() {
    // Tried from track 5 down to track 1, one step at most: when the current track has
    // stopped it is released and the next one starts. The sixth is never released here;
    // after it the game is silent. A track that is already gone counts as finished.
    for (int16_t k = kTracks - 1; k >= 1; --k) {
        auto& current = Tracks[k - 1];
        if (TrackNumber == k && (!current || !current->Playing())) {
            current.reset();
            if (Tracks[k]) {
                Tracks[k]->Play();
            }
            ++TrackNumber;
            return;
        }
    }
}

void FormMain::ReleaseTracks() {
    for (auto& track : Tracks) {
        track.reset();
    }
}
