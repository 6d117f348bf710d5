#include "platform/TickCounter.h"

#include <SDL.h>

uint32_t TickCount() {
    // The 64-bit count cut to 32 bits wraps exactly as a 32-bit counter would.
    return static_cast<uint32_t>(SDL_GetTicks64());
}
