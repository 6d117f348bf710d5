#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <utility>

#include "toolkit/EventPump.h"
#include "toolkit/MouseCursor.h"
#include "toolkit/Toolkit.h"

// SDL on its dummy drivers for the whole test program: windows exist, nothing is shown.
class SdlTestSession final : public ::testing::Environment {
  public:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    void TearDown() override {
        Toolkit::Shutdown();
        ReleaseMouseCursors();
        TTF_Quit();
        SDL_Quit();
    }
};

// An event for the window with this id, as SDL would queue it.
inline SDL_Event KeyEvent(uint32_t windowId, SDL_Keycode key, uint16_t mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = windowId;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

// Typed text (at most 31 bytes of UTF-8).
inline SDL_Event TextEvent(uint32_t windowId, const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = windowId;
    SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    return event;
}

// The left mouse button going down (or up) at x, y.
inline SDL_Event MouseButtonEvent(uint32_t windowId, bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = windowId;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

inline SDL_Event CloseEvent(uint32_t windowId) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    return event;
}

// A window's size on the screen in pixels, width then height.
inline std::pair<int, int> WindowSize(SDL_Window* window) {
    std::pair<int, int> size{0, 0};
    SDL_GetWindowSize(window, &size.first, &size.second);
    return size;
}

// The colour of one pixel of a window's surface, as 0x00RRGGBB.
inline uint32_t PixelAt(SDL_Window* window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        return 0xFFFFFFFFu;
    }
    SDL_LockSurface(surface);
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t raw = 0;
    SDL_memcpy(&raw, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    SDL_GetRGB(raw, surface->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

inline const ::testing::Environment* const kSdlTestSession =
    ::testing::AddGlobalTestEnvironment(new SdlTestSession);
