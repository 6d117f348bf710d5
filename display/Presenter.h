#pragma once

#include <vector>

#include "display/Rect.h"

struct SDL_Surface;

// Puts the display's picture in its window, scaled with its shape kept and black bars.
class Presenter {
  public:
    virtual ~Presenter() = default;
    // Shows the picture whole, or only the places of it that changed since it was last
    // shown (the window still shows the rest). A presenter shows it whole by itself when
    // it has to, such as the first time or when the window's size changed.
    virtual void Show(SDL_Surface* picture, const std::vector<Rect>& changed, bool whole) = 0;
};
