/*
 * Returns SDL's last error text, or a fixed phrase when that text is empty.
 */
#include "display/DisplayError.h"

#include <SDL.h>

std::string LastDisplayError() {
    const char* error = SDL_GetError();
    return error != nullptr && *error != '\0' ? std::string(error) : std::string("no reason given");
}
