#pragma once

// Whether this machine may have a graphics card for programs to draw with. On Linux a
// card's driver makes device files (/dev/dri/..., /dev/nvidiactl, WSL's /dev/dxg); with
// none of them there is no card, and asking OpenGL would only load a renderer that draws
// on the processor. Elsewhere the answer is always yes: the renderer is asked instead.
bool GraphicsDeviceMayExist();
