#pragma once

#include <functional>
#include <iosfwd>

#include "tools/sim/SimOptions.h"

class Game;

// One simulated game: the rules' start-up checks and turns on a virtual clock that moves
// 1 ms a turn, the keys of the script handed over after the turn of their time, a report
// line after every Nth frame and a last line when the run ends. The jump log and the
// board dump are written to the data folder.
class Simulation final {
  public:
    Simulation(const SimOptions& options, std::ostream& out, std::ostream& messages);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Runs to the end; returns the exit status: 0 when the game ended or the last turn
    // asked for was reached, 1 when it could not start.
    int Run();

    // Optional: called after every frame with the game (tests look at the state).
    std::function<void(const Game&)> onFrame;

  private:
    const SimOptions& options_;
    std::ostream& out_;
    std::ostream& messages_;
};
