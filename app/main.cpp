// The program's entry point: SDL, then the app's loop of screens until the last window
// has closed.
#include <SDL.h>

#include <exception>

#include "app/App.h"
#include "toolkit/MessageBox.h"
#include "toolkit/SdlRuntime.h"
#include "toolkit/Toolkit.h"

namespace {

void RunProgram() {
    SdlRuntime sdl;
    {
        App app;
        app.Run();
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
