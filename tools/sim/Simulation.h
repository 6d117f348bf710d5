#pragma once

#include <functional>
#include <iosfwd>

#include "tools/sim/SimOptions.h"

class FormMain;

// One simulated game: the real game window's start-up and main loop on the simulator's
// host, a report line after every Nth frame and a last line when the run ends.
class Simulation final {
  public:
    Simulation(const SimOptions& options, std::ostream& out, std::ostream& messages);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Runs to the end; returns the exit status: 0 when EndGame ran or the last turn asked
    // for was reached, 1 when a failure stopped the game in any other way.
    int Run();

    // Optional: called after every frame with the game window (tests look at the state).
    std::function<void(const FormMain&)> onFrame;

  private:
    const SimOptions& options_;
    std::ostream& out_;
    std::ostream& messages_;
};
