#pragma once

// Asks SDL to keep every window's pixels in memory of the window system's own (an X11
// shared-memory image, a Windows bitmap) rather than in a texture of a hidden OpenGL
// context: without a graphics card that context draws on the processor, keeps its threads
// busy while nothing changes and takes tens of megabytes. Only where the video driver has
// such pixels (X11, Windows); elsewhere, as on Wayland, SDL's own choice stands. SDL makes
// the choice once, for every window, at the first window that asks for its pixels: call
// this after the video subsystem started and before any window is shown.
void KeepWindowPixelsInMemory();
