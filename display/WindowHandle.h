#pragma once

// A window, named without including SDL. It is a real SDL window; a null handle stands
// for "no window" (the headless simulator and the tests), and the display then works in
// memory only.
struct SDL_Window;
using WindowHandle = SDL_Window*;
