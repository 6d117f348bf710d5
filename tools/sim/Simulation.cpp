#include "tools/sim/Simulation.h"

#include <ostream>

#include "game/FormMain.h"
#include "tools/sim/SimHost.h"
#include "tools/sim/SimReport.h"

Simulation::Simulation(const SimOptions& options, std::ostream& out, std::ostream& messages)
    : options_(options), out_(out), messages_(messages) {}

int Simulation::Run() {
    SimHost host(options_, messages_);
    FormMain form(host);
    int64_t frames = 0;
    form.FrameDone = [&](int32_t) {
        ++frames;
        if (frames % options_.every == 0) {
            out_ << FrameReport(form) << '\n';
        }
        if (onFrame) {
            onFrame(form);
        }
    };
    form.Load();
    if (form.EndGameCount() > 0) {
        out_ << EndReport("endgame", form.GameClock.Elapsed) << '\n';
        return 0;
    }
    if (host.UntilReached()) {
        out_ << EndReport("until", form.GameClock.Elapsed) << '\n';
        return 0;
    }
    // The game stopped on a failure without ending (the message went to the messages
    // stream): that is not a finished run.
    out_ << EndReport("error", form.GameClock.Elapsed) << '\n';
    return 1;
}
