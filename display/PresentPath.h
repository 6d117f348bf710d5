#pragma once

// How the display puts its picture on the screen.
enum class PresentPath {
    // The graphics card's renderer where a real one is there, else Software. A renderer
    // that draws on the processor (Mesa's llvmpipe, say) counts as none: it costs more
    // than Software and keeps a core busy.
    Automatic,
    // An SDL renderer: the picture is a texture, scaled onto the window by the renderer.
    Hardware,
    // The window's own pixels: the game scales the places that changed into them and
    // sends only those to the window system.
    Software,
};
