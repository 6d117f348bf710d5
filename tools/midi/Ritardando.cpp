/*
 * Adds one tempo change per beat across the last `bars` bars before `end`, each slower, the final
 * one at 0.65 of `bpm`.
 */
#include "Pieces.h"

namespace music_gen {

void Ritardando(Song& song, uint32_t end, double bpm, int bars) {
    const uint32_t start = end - static_cast<uint32_t>(bars) * song.BarTicks();
    const int steps = bars * song.beatsPerBar;
    for (int i = 1; i <= steps; ++i) {
        const double slower = bpm * (1.0 - 0.35 * i / steps);
        song.tempos.emplace_back(start + static_cast<uint32_t>(i - 1) * kQuarter, slower);
    }
}

}  // namespace music_gen
