/*
 * Runs one headless game on a rising tick. It builds the file-backed pictures and the scripted
 * draws, and hooks a printer into the game's frame callbacks. It then checks the word list and
 * backdrop and turns the game until the game ends, a key ends it, or the clock reaches the
 * requested time. Each return writes one end line.
 */
#include "tools/sim/Simulation.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>

#include "rules/FrameListener.h"
#include "rules/Game.h"
#include "tools/sim/SimPictures.h"
#include "tools/sim/SimRandom.h"
#include "tools/sim/SimReport.h"

namespace {

constexpr const char* kLoadFailure =
    "ERROR LOADING.  PLEASE MAKE SURE YOU HAVE DIRECTX 8 OR HIGHER LOADED.";

// Prints every Nth frame and hands every frame to the caller's hook.
class FramePrinter final : public FrameListener {
  public:
    FramePrinter(std::ostream& out, int32_t every, const std::function<void(const Game&)>& hook)
        : out_(out), every_(every), hook_(hook) {}

    void FrameEnded(const Game& game, const TurnReport&) override {
        ++frames_;
        // With every at 3, frames 3, 6 and 9 are printed; the hook still sees each frame.
        if (frames_ % every_ == 0) {
            out_ << FrameReport(game.State()) << '\n';
        }
        if (hook_) {
            hook_(game);
        }
    }

  private:
    std::ostream& out_;
    int64_t every_;
    // Refers to the Simulation's onFrame, so the hook used is whatever onFrame holds when the
    // frame ends.
    const std::function<void(const Game&)>& hook_;
    int64_t frames_ = 0;
};

void AppendFile(const std::filesystem::path& path, const std::string& text, bool truncate) {
    // The jump log is appended across turns and runs; the board dump truncates, so its file holds
    // only the last dump.
    std::ofstream file(path, std::ios::binary | (truncate ? std::ios::trunc : std::ios::app));
    file << text;
}

}  // namespace

Simulation::Simulation(const SimOptions& options, std::ostream& out, std::ostream& messages)
    : options_(options), out_(out), messages_(messages) {}

int Simulation::Run() {
    const std::filesystem::path folder(options_.dataDir);
    SimPictures pictures(options_.dataDir);
    SimRandom random(options_.draws, options_.second);
    Game game(pictures, random);
    FramePrinter printer(out_, options_.every, onFrame);
    game.SetFrameListener(&printer);

    try {
        game.LoadWordList((folder / "dictionaryout.txt").string());
    } catch (const std::runtime_error&) {
        messages_ << kLoadFailure << '\n';
        out_ << EndReport("error", 0) << '\n';
        return 1;
    }
    // A missing backdrop still exits 0, reported as endgame at time 0.
    if (!pictures.BackdropThere()) {
        messages_ << "Error loading blueyellow.bmp\n";
        out_ << EndReport("endgame", 0) << '\n';
        return 0;
    }

    uint32_t tick = 0;
    game.Start(tick);
    for (;; ++tick) {
        const TurnReport& report = game.Turn(tick);
        for (const std::string& line : report.jumpLog) {
            AppendFile(folder / "testjump.txt", line, false);
        }
        const int32_t elapsed = game.State().clock.elapsed;
        // The end check comes before the keys, so keys scheduled at the final time are never
        // handed over.
        if (report.ended) {
            if (!report.failure.empty()) {
                messages_ << report.failure << '\n';
            }
            out_ << EndReport("endgame", elapsed) << '\n';
            return 0;
        }
        // Keys go in file order after the turn whose clock reads their time. For example, two keys
        // at 5 both follow that turn unless the first one ends the game.
        auto [first, last] = options_.keys.equal_range(elapsed);
        for (auto key = first; key != last; ++key) {
            if (game.KeyDown(key->second)) {
                AppendFile(folder / "TEMP.TXT", game.BoardDump(), true);
                out_ << EndReport("endgame", elapsed) << '\n';
                return 0;
            }
        }
        // Checked after the keys, so keys at exactly the until time are still delivered.
        if (elapsed >= options_.until) {
            out_ << EndReport("until", elapsed) << '\n';
            return 0;
        }
    }
}
