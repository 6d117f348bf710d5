#include "toolkit/EventPump.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <unordered_map>

#include "system/QuitRequest.h"
#include "system/ReadableWait.h"

namespace {

std::unordered_map<uint32_t, EventSink*>& Sinks() {
    static std::unordered_map<uint32_t, EventSink*> sinks;
    return sinks;
}

EventSink*& Fallback() {
    static EventSink* fallback = nullptr;
    return fallback;
}

// The window an event belongs to, 0 for none.
uint32_t WindowIdOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return event.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return event.key.windowID;
        case SDL_TEXTINPUT:
            return event.text.windowID;
        case SDL_TEXTEDITING:
            return event.edit.windowID;
        case SDL_MOUSEMOTION:
            return event.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.windowID;
        case SDL_MOUSEWHEEL:
            return event.wheel.windowID;
        default:
            return 0;
    }
}

void Dispatch(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        RequestQuit();  // the window system's quit request: the program winds down
    }
    uint32_t id = WindowIdOf(event);
    if (id != 0) {
        auto it = Sinks().find(id);
        if (it != Sinks().end()) {
            it->second->HandleEvent(event);
        }
        return;
    }
    if (Fallback() != nullptr) {
        Fallback()->HandleEvent(event);
    }
}

// The window system's connection, to sleep on until it has something for us: the X11
// socket, found through any window of the program; -1 where there is none (another video
// driver, or no window yet).
int WindowSystemDescriptor() {
#if defined(SDL_VIDEO_DRIVER_X11)
    for (const auto& [id, sink] : Sinks()) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
            info.subsystem == SDL_SYSWM_X11) {
            return ConnectionNumber(info.info.x11.display);
        }
    }
#endif
    return -1;
}

// Waits up to timeoutMs for an event. On X11 it sleeps until the connection has something
// to read: SDL reads everything there is whenever it looks at the queue, so once the queue
// is empty only new input can bring an event (all the program's events come from the
// window system or from this thread). Elsewhere it looks at the queue every few
// milliseconds. SDL's own wait is not used: on X11 (SDL 2.26) it wakes itself with a
// message that a second connection sends to the newest window, and when that window is
// closed by the very key that ended the wait (Enter in the name prompt), the X server may
// take the window away before it reads the message; the BadWindow error then stops the
// program.
bool WaitForEvent(SDL_Event& event, int timeoutMs) {
    constexpr uint32_t kLookEveryMs = 5;
    const uint32_t end = SDL_GetTicks() + static_cast<uint32_t>(timeoutMs);
    for (;;) {
        if (SDL_PollEvent(&event) == 1) {
            return true;
        }
        const auto left = static_cast<int32_t>(end - SDL_GetTicks());
        if (left <= 0 || QuitRequested()) {
            return false;  // a quit request (a signal also ends the sleep) is seen at once
        }
        const int descriptor = WindowSystemDescriptor();
        if (descriptor >= 0) {
            WaitUntilReadable(descriptor, left);
        } else {
            SDL_Delay(std::min(kLookEveryMs, static_cast<uint32_t>(left)));
        }
    }
}

}  // namespace

namespace EventPump {

void Register(uint32_t windowId, EventSink* sink) {
    Sinks()[windowId] = sink;
}

void Unregister(uint32_t windowId) {
    Sinks().erase(windowId);
}

void SetFallback(EventSink* sink) {
    Fallback() = sink;
}

EventSink* CurrentFallback() {
    return Fallback();
}

int DispatchEvents(int timeoutMs) {
    int dispatched = 0;
    SDL_Event event;
    bool got = timeoutMs > 0 ? WaitForEvent(event, timeoutMs) : SDL_PollEvent(&event) == 1;
    while (got) {
        // A handler may open a nested loop (a modal prompt) that calls
        // DispatchEvents again; every event is still handled exactly once, in order.
        Dispatch(event);
        ++dispatched;
        got = SDL_PollEvent(&event) == 1;
    }
    return dispatched;
}

}  // namespace EventPump
