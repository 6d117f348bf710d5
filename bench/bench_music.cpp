// How long the game's start-up spends loading its six tracks, soundfont included.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "music/MusicPlayer.h"
#include "music/Track.h"

namespace {

constexpr std::array<const char*, 6> kTrackFiles{"rondosflute.mid", "lallegro.mid", "techrain.mid",
                                                 "symphony.rmi",    "cantata.mid",  "techrain.mid"};

void BM_LoadSixTracks(benchmark::State& state) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        // A fresh performance each time, as each game has; opening and closing the audio
        // device is not part of the loads.
        state.PauseTiming();
        auto music = std::make_unique<MusicPlayer>();
        if (!music->Startup()) {
            state.SkipWithError("no audio");
            return;
        }
        state.ResumeTiming();
        std::array<std::unique_ptr<Track>, 6> tracks;
        for (size_t k = 0; k < tracks.size(); ++k) {
            tracks[k] = std::make_unique<Track>();
            if (!tracks[k]->Load(*music, std::string(WT_PROGRAM_DIR) + "/" + kTrackFiles[k])) {
                state.SkipWithError("a track did not load");
                return;
            }
        }
        state.PauseTiming();
        tracks = {};
        music.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSixTracks)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
