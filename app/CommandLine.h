#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Settings.h"

// What the program is asked for on its command line: --window or --fullscreen (the last
// one given counts), --no-music and --renderer=auto|hardware|software (the last one
// counts) choose for this run only; --help and --version print and end; anything else,
// a renderer of another name too, is refused.
struct CommandLine {
    enum class Action { Play, PrintUsage, PrintVersion, Refuse };

    Action action = Action::Play;
    std::optional<bool> fullScreen;
    bool noMusic = false;
    std::optional<PresentPath> renderer;
    // For Refuse: what was wrong, for example "unknown option '--fast'".
    std::string problem;

    // This run's settings: the saved ones with the command line's choices on top.
    Settings ForThisRun(Settings saved) const;
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What --help prints; settingsPath names the settings file (empty: none).
std::string UsageText(const std::string& settingsPath);
// What --version prints: the name and the version of the game.
std::string VersionText();
