#include "toolkit/Toolkit.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "toolkit/ControlWindow.h"
#include "toolkit/EventPump.h"
#include "toolkit/FontCache.h"
#include "toolkit/ToolkitRegistry.h"

namespace {

// The quit request (Ctrl+C, the session ending) belongs to no window.
class QuitSink final : public EventSink {
  public:
    void HandleEvent(const SDL_Event& event) override {
        if (event.type != SDL_QUIT) {
            return;
        }
        // Unloading changes the list: work on a copy.
        std::vector<ControlWindow*> windows = ToolkitRegistry::LoadedWindows();
        for (ControlWindow* window : windows) {
            window->Unload();
        }
    }
};

}  // namespace

namespace Toolkit {

void Run(const std::function<bool()>& stop) {
    // The program decides itself when it ends: when its last window is gone.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Kept for the whole program: a window may hand the queue back to it at any time.
    static QuitSink quit;
    while (LoadedWindowCount() > 0 && !(stop && stop())) {
        // Set on every turn: a game played in between hands the quit request to its own
        // window while it runs, and gives it back to nobody when it ends.
        EventPump::SetFallback(&quit);
        EventPump::DispatchEvents(100);
    }
    EventPump::SetFallback(nullptr);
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
