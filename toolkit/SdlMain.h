#pragma once

// Lets SDL supply the program's entry point on the platforms that need it (Windows): the
// file that defines main includes this.
#include <SDL_main.h>
