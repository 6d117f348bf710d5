#pragma once

// A window as the display and the music service see it. It names a real SDL window;
// a null handle stands for "no window" (the headless simulator and the tests), and the
// services then work in memory only.
struct SDL_Window;
using WindowHandle = SDL_Window*;
