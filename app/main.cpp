// The program's entry point: SDL, the game window's launcher, and the title menu. The
// program runs until its last window has closed.
#include <SDL.h>

#include <exception>

#include "screens/HelpWindow.h"
#include "screens/TitleMenu.h"
#include "app/GameLauncher.h"
#include "toolkit/MessageBox.h"
#include "toolkit/SdlRuntime.h"
#include "toolkit/Toolkit.h"

namespace {

void RunProgram() {
    SdlRuntime sdl;
    {
        GameLauncher launcher;
        HelpWindow help;
        TitleMenu menu(help, [&launcher] { launcher.PlayGame(); });
        launcher.SetUnloadHooks(TitleMenu::CommitGameScore, [&menu] { menu.Show(); });
        menu.Show();
        // A game window left open after a failed start-up keeps the program going.
        Toolkit::Run([&launcher] { return launcher.GameWindowOpen(); });
    }
    Toolkit::Shutdown();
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
