/*
 * Turns the mixer's last error text into a message, never empty.
 */
#include "music/MusicError.h"

#include <SDL_mixer.h>

std::string LastMusicError() {
    const char* error = Mix_GetError();
    return error != nullptr && *error != '\0' ? std::string(error) : std::string("no reason given");
}
