// The program's entry point: SDL, then the game. The title menu will take the game's
// place here; until then the program opens straight into a game.
#include <SDL.h>

#include <exception>
#include <string>

#include "platform/GameLauncher.h"
#include "platform/MessageBox.h"
#include "platform/SdlRuntime.h"

namespace {

void RunProgram() {
    SdlRuntime sdl;
    GameLauncher launcher;
    launcher.PlayGame();
    launcher.RunWhileGameWindowOpen();
}

}  // namespace

int main(int, char**) {
    try {
        RunProgram();
    } catch (const std::exception& failure) {
        ShowMessageBox(nullptr, failure.what());
        return 1;
    } catch (...) {
        ShowMessageBox(nullptr, "Wordtumbler stopped after an unexpected failure.");
        return 1;
    }
    return 0;
}
