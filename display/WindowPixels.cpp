/*
 * Turns SDL's framebuffer acceleration hint off, only under the x11 or windows video drivers.
 */
#include "display/WindowPixels.h"

#include <SDL.h>

#include <cstring>

void KeepWindowPixelsInMemory() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // A null driver means video is not initialised, and the hint is then left unset.
    if (driver != nullptr &&
        (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "windows") == 0)) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}
