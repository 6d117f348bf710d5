#include "toolkit/Toolkit.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "system/QuitRequest.h"
#include "toolkit/ControlWindow.h"
#include "toolkit/EventPump.h"
#include "toolkit/FontCache.h"
#include "toolkit/ToolkitRegistry.h"

namespace Toolkit {

namespace {

// Every loop looks at the quit request at least this often.
constexpr int kLongestWaitMs = 100;

// Unloading changes the list: work on a copy.
void UnloadAll() {
    std::vector<ControlWindow*> windows = ToolkitRegistry::LoadedWindows();
    for (ControlWindow* window : windows) {
        window->Unload();
    }
}

}  // namespace

void Run(const std::function<bool()>& stop) {
    // The program decides itself when it ends: when its last window is gone.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    while (LoadedWindowCount() > 0 && !(stop && stop()) && !QuitRequested()) {
        EventPump::DispatchEvents(kLongestWaitMs);
    }
    if (QuitRequested()) {
        UnloadAll();
    }
}

int LoadedWindowCount() {
    return static_cast<int>(ToolkitRegistry::LoadedWindows().size());
}

void Shutdown() {
    FontCache::Clear();
}

void Trace(const std::string& line) {
    const char* file = std::getenv("WT_TRACE");
    if (file == nullptr || *file == '\0') {
        return;
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
}

}  // namespace Toolkit
