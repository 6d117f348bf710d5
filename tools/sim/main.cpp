// wordtumbler-sim: plays the game's rules headless on a virtual clock.

#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/SimOptions.h"
#include "tools/sim/Simulation.h"

int main(int argc, char** argv) {
    // Skips argv[0], since ParseSimArgs takes the arguments without the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseSimArgs(args, error);
    if (!options) {
        std::cerr << "wordtumbler-sim: " << error << '\n' << kSimUsage << '\n';
        // Status 2 marks a bad command line, apart from Run's 0 and 1.
        return 2;
    }
    Simulation simulation(*options, std::cout, std::cerr);
    return simulation.Run();
}
