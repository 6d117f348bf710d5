// The command line, parsed before anything starts, and its choices for one run.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Action = CommandLine::Action;

// The arguments for a failure message, each in brackets so that empty ones show.
std::string Shown(const std::vector<std::string>& arguments) {
    std::string shown;
    for (const std::string& argument : arguments) {
        shown += "[" + argument + "]";
    }
    return shown;
}

// The table shows that later window options override earlier ones: "--window --fullscreen" ends in
// full screen. It also shows that the first --help or --version decides the action, so "--help
// --bogus" prints usage while "--bogus --help" refuses. Options are matched exactly, by case too,
// and a short "-h" is unknown.
TEST(CommandLine, OptionsInEveryOrder) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        // Left empty when no window option is given, so that the saved setting stands.
        std::optional<bool> fullScreen;
        bool noMusic;
        // Empty unless the action is Refuse, in which case it holds the message about the first
        // bad argument.
        std::string problem;
    };
    // Any argument without the leading dashes is refused, an empty string included, as the last
    // two cases show.
    const std::vector<Case> cases{
        {{}, Action::Play, std::nullopt, false, ""},
        {{"--window"}, Action::Play, false, false, ""},
        {{"--fullscreen"}, Action::Play, true, false, ""},
        {{"--window", "--fullscreen"}, Action::Play, true, false, ""},
        {{"--fullscreen", "--no-music", "--window"}, Action::Play, false, true, ""},
        {{"--no-music"}, Action::Play, std::nullopt, true, ""},
        {{"--help"}, Action::PrintUsage, std::nullopt, false, ""},
        {{"--window", "--version"}, Action::PrintVersion, false, false, ""},
        {{"--help", "--bogus"}, Action::PrintUsage, std::nullopt, false, ""},
        {{"--bogus", "--help"}, Action::Refuse, std::nullopt, false, "unknown option '--bogus'"},
        {{"-h"}, Action::Refuse, std::nullopt, false, "unknown option '-h'"},
        {{"--Window"}, Action::Refuse, std::nullopt, false, "unknown option '--Window'"},
        {{"savegame"}, Action::Refuse, std::nullopt, false, "unexpected argument 'savegame'"},
        {{""}, Action::Refuse, std::nullopt, false, "unexpected argument ''"},
    };
    // EXPECT does not stop the loop, so every case is checked, and each message carries the
    // bracketed arguments to tell the cases apart.
    for (const Case& c : cases) {
        const std::string shown = Shown(c.arguments);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.fullScreen, c.fullScreen) << shown;
        EXPECT_EQ(line.noMusic, c.noMusic) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
    }
}

// The last --renderer wins. A value that is empty or unknown, or that is given as a separate
// argument, is refused with a message naming the three choices.
TEST(CommandLine, RendererNamesThePathOrIsRefused) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::optional<PresentPath> renderer;
        std::string problem;
    };
    // "--renderers=auto" shows that the option name is matched whole, not by prefix.
    const std::vector<Case> cases{
        {{}, Action::Play, std::nullopt, ""},
        {{"--renderer=auto"}, Action::Play, PresentPath::Automatic, ""},
        {{"--renderer=hardware"}, Action::Play, PresentPath::Hardware, ""},
        {{"--renderer=hardware", "--renderer=software"}, Action::Play, PresentPath::Software, ""},
        {{"--renderer=foo"},
         Action::Refuse,
         std::nullopt,
         "unknown renderer 'foo' (auto, hardware or software)"},
        {{"--renderer="},
         Action::Refuse,
         std::nullopt,
         "unknown renderer '' (auto, hardware or software)"},
        {{"--renderer", "software"},
         Action::Refuse,
         std::nullopt,
         "--renderer needs a value: --renderer=auto, hardware or software"},
        {{"--renderers=auto"}, Action::Refuse, std::nullopt, "unknown option '--renderers=auto'"},
    };
    for (const Case& c : cases) {
        const std::string shown = Shown(c.arguments);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.renderer, c.renderer) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
    }
}

// ForThisRun starts from the saved settings and changes only the fields the command line named.
TEST(CommandLine, ChoicesForThisRunGoOnTopOfTheSavedSettings) {
    Settings saved;
    saved.fullScreen = false;
    saved.music = true;
    saved.volume = 35;
    saved.renderer = PresentPath::Hardware;
    // With no arguments every saved field, volume included, comes back unchanged.
    EXPECT_EQ(ParseCommandLine({}).ForThisRun(saved), saved);

    Settings expected = saved;
    expected.fullScreen = true;
    expected.music = false;
    EXPECT_EQ(ParseCommandLine({"--fullscreen", "--no-music"}).ForThisRun(saved), expected);

    expected = saved;
    expected.renderer = PresentPath::Software;
    EXPECT_EQ(ParseCommandLine({"--renderer=software"}).ForThisRun(saved), expected);

    // Saved full screen with --window shows that the override also works in the other direction.
    saved.fullScreen = true;
    expected = saved;
    expected.fullScreen = false;
    EXPECT_EQ(ParseCommandLine({"--window"}).ForThisRun(saved), expected);
}

// UsageText puts the settings path it is given into the text, ending its own line.
TEST(CommandLine, UsageNamesEveryOptionAndTheSettingsFile) {
    const std::string usage = UsageText("/home/ann/.config/wordtumbler/settings.txt");
    // rfind from position 0 only matches at the start, so this checks that the text opens with the
    // usage line.
    EXPECT_EQ(usage.rfind("Usage: wordtumbler [OPTION]...\n", 0), 0u) << usage;
    for (const char* named :
         {"--window", "--fullscreen", "--no-music", "--renderer=WAY", "hardware", "software",
          "auto", "--help", "--version", "F11", "/home/ann/.config/wordtumbler/settings.txt\n"}) {
        EXPECT_NE(usage.find(named), std::string::npos) << named;
    }
    // Even with an empty settings path, the text still tells the player that options last for the
    // run only.
    EXPECT_NE(UsageText("").find("for the run only"), std::string::npos);
    EXPECT_EQ(VersionText(), "Wordtumbler 1.0\n");
}

}  // namespace
