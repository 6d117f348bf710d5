/*
 * Turns the program's arguments into a CommandLine, lays its choices over saved settings for one
 * run, and builds the help and version texts.
 */
#include "app/CommandLine.h"

#include <string_view>
#include <utility>

#include "app/SettingsText.h"

namespace {

constexpr std::string_view kRendererOption = "--renderer";

// Every refusal starts from a fresh CommandLine, so options read before the bad argument are
// dropped and only action and problem are set.
CommandLine Refused(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.problem = std::move(problem);
    return line;
}

}  // namespace

Settings CommandLine::ForThisRun(Settings saved) const {
    // Only options given on the command line override. An absent --renderer keeps the saved
    // renderer, and --no-music can turn music off but never on.
    if (fullScreen) {
        saved.fullScreen = *fullScreen;
    }
    if (noMusic) {
        saved.music = false;
    }
    if (renderer) {
        saved.renderer = *renderer;
    }
    return saved;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Arguments are read left to right, and the first one that prints or refuses ends the scan:
    // "--fullscreen --help" prints usage, while "--fast --help" is refused for --fast.
    for (const std::string& argument : arguments) {
        if (argument == "--help") {
            line.action = CommandLine::Action::PrintUsage;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::PrintVersion;
            return line;
        }
        if (argument == "--window" || argument == "--fullscreen") {
            // Both options share one field, so the later of the two wins.
            line.fullScreen = argument == "--fullscreen";
        } else if (argument == "--no-music") {
            line.noMusic = true;
        } else if (argument == kRendererOption) {
            return Refused("--renderer needs a value: --renderer=auto, hardware or software");
        } else if (argument.starts_with(std::string(kRendererOption) + "=")) {
            const std::string name = argument.substr(kRendererOption.size() + 1);
            line.renderer = ParseRenderer(name);
            if (!line.renderer) {
                return Refused("unknown renderer '" + name + "' (auto, hardware or software)");
            }
        } else {
            return Refused(
                (argument.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                argument + "'");
        }
    }
    return line;
}

std::string UsageText(const std::string& settingsPath) {
    std::string text =
        "Usage: wordtumbler [OPTION]...\n"
        "Play Wordtumbler: steer the falling lettered balls so that they spell words.\n"
        "\n"
        "  --window        play in a window this time\n"
        "  --fullscreen    play full screen this time\n"
        "  --no-music      play without music this time\n"
        "  --renderer=WAY  show the picture this time by the graphics card (hardware) or by\n"
        "                  the game itself (software); auto, the default, takes the card\n"
        "                  when it is a real one\n"
        "  --help          print this help and exit\n"
        "  --version       print the version and exit\n"
        "\n"
        "F11 switches a game between full screen and a window. That choice and the music\n"
        "settings of the title menu are kept";
    // With no settings file the sentence ends " for the run only."; otherwise the path follows on
    // its own line.
    text +=
        settingsPath.empty() ? std::string(" for the run only.\n") : " in\n" + settingsPath + "\n";
    return text;
}

std::string VersionText() {
    return std::string("Wordtumbler ") + WT_VERSION + "\n";
}
