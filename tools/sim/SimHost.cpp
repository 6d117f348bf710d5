/*
 * Runs the game on a scripted clock. Each yield hands over the keys due at the current tick, stops
 * a running game once the last tick asked for is reached, and then moves the tick on by one. Rnd
 * cycles through the draws, and files go in the data folder.
 */
#include "tools/sim/SimHost.h"

#include <filesystem>
#include <ostream>

#include "game/FormMain.h"
#include "tools/sim/SimMusic.h"

SimHost::SimHost(const SimOptions& options, std::ostream& messages)
    : options_(options), messages_(messages) {}

// With draws {0.1, 0.7}, calls return 0.1, 0.7, 0.1 and so on; an empty list gives 0.
float SimHost::Rnd() {
    if (options_.draws.empty()) {
        return 0.0f;
    }
    const float value = options_.draws[nextDraw_];
    nextDraw_ = (nextDraw_ + 1) % options_.draws.size();
    return value;
}

void SimHost::YieldEvents(FormMain& form, uint32_t /*wakeTick*/) {
    // The loop's Elapsed is this tick: the clock reads 0 when the loop starts.
    const int32_t elapsed = static_cast<int32_t>(tick_);
    // A multimap keeps equal keys in the order they were added, so several keys for one
    // millisecond arrive in script order.
    auto [first, last] = options_.keys.equal_range(elapsed);
    for (auto key = first; key != last; ++key) {
        form.KeyDown(key->second, 0);
    }
    // untilReached_ is set only when it was this limit that stopped a game still running.
    if (elapsed >= options_.until && form.Running) {
        untilReached_ = true;
        form.Running = false;
    }
    ++tick_;
}

void SimHost::MessageBox(const std::string& text) {
    messages_ << text << '\n';
}

std::string SimHost::JumpLogPath() {
    return (std::filesystem::path(options_.dataDir) / "testjump.txt").string();
}

std::string SimHost::BoardDumpPath() {
    return (std::filesystem::path(options_.dataDir) / "TEMP.TXT").string();
}

std::unique_ptr<MusicPlayer> SimHost::NewMusic() {
    return std::make_unique<SilentPerformance>();
}

std::unique_ptr<Track> SimHost::NewSequence() {
    return std::make_unique<EndlessTrack>();
}
