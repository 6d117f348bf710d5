#pragma once

#include <memory>

// The pixels behind a Surface: an SDL software surface, 32 bits per pixel, shared by
// counted reference between the surface object that made it and whoever borrows it.
struct SDL_Surface;
using SdlSurface = std::shared_ptr<SDL_Surface>;
