// The program's entry point: the command line first (--help and --version need no
// screen), then the settings, SDL, and the app's loop of screens until the last window
// has closed.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include "system/QuitRequest.h"
#include "toolkit/MessageBox.h"
#include "toolkit/SdlMain.h"
#include "toolkit/SdlRuntime.h"
#include "toolkit/Toolkit.h"

namespace {

// Exit status for a refused command line, kept apart from the 1 returned when the run fails.
constexpr int kRefused = 2;

// The App lives in its own block so that it is destroyed before Toolkit::Shutdown, and sdl, made
// first, is destroyed last of all.
void RunProgram(SettingsFile& settings, const CommandLine& commandLine) {
    SdlRuntime sdl;
    InstallQuitSignals();
    {
        App app(settings, commandLine);
        app.Run();
    }
    Toolkit::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine =
        ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    // The path is needed even for --help and refusals, since the usage text names it; loading
    // waits until a game will be played.
    SettingsFile settings(SettingsFile::UserPath());
    switch (commandLine.action) {
        case CommandLine::Action::PrintUsage:
            std::cout << UsageText(settings.Path().string());
            return 0;
        case CommandLine::Action::PrintVersion:
            std::cout << VersionText();
            return 0;
        case CommandLine::Action::Refuse:
            std::cerr << "wordtumbler: " << commandLine.problem << "\n\n"
                      << UsageText(settings.Path().string());
            return kRefused;
        case CommandLine::Action::Play:
            break;
    }
    try {
        // Load is given standard error to write to; a throw from it or from the run ends in a
        // message box and status 1.
        settings.Load(std::cerr);
        RunProgram(settings, commandLine);
    } catch (const std::exception& failure) {
        // No parent window: the unwinding has already destroyed the app, or it was never made.
        ShowMessageBox(nullptr, failure.what());
        return 1;
    } catch (...) {
        ShowMessageBox(nullptr, "Wordtumbler stopped after an unexpected failure.");
        return 1;
    }
    return 0;
}
