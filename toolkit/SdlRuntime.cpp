#include "toolkit/SdlRuntime.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "display/WindowPixels.h"
#include "toolkit/MouseCursor.h"

namespace {

// What a full-screen game wants from SDL before any window exists.
void SetGameHints() {
    // No screensaver or display blanking in the middle of a game.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // A message box over the full-screen game takes the focus; the game window must
    // stay where it is underneath, not minimise.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The program decides when it ends (its last window closed), not SDL: closing the
    // game window while the menu is unloaded must not post a quit request.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Keys typed in the game window are game keys, never text composition.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "0");
}

}  // namespace

SdlRuntime::SdlRuntime() {
    SetGameHints();
    // The program handles SIGINT and SIGTERM itself (system/QuitRequest.h), so that every
    // loop, the message box included, can wind down in time.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot start the display: ") + SDL_GetError());
    }
    if (InvisibleUnasked(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        SDL_Quit();
        throw std::runtime_error("Cannot start the display: no screen to show the game on.");
    }
    KeepWindowPixelsInMemory();
    // No sound card is no reason not to play: the music layer reports it when it starts.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (TTF_Init() != 0) {
        std::string error = TTF_GetError();
        SDL_Quit();
        throw std::runtime_error("Cannot start the text renderer: " + error);
    }
}

bool SdlRuntime::InvisibleUnasked(const char* driver, const char* requested) {
    bool invisible = driver != nullptr &&
                     (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    return invisible && (requested == nullptr || *requested == '\0');
}

SdlRuntime::~SdlRuntime() {
    ReleaseMouseCursors();
    TTF_Quit();
    SDL_Quit();
}
