#include "toolkit/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>

namespace WindowPlacement {

std::optional<std::pair<PixelRect, PixelRect>> SideBySide(const PixelRect& area,
                                                          const PixelRect& left,
                                                          const PixelRect& right) {
    const int width = left.W + kGap + right.W;
    if (width > area.W) {
        return std::nullopt;
    }
    const int x = area.X + (area.W - width) / 2;
    const int y = area.Y + std::max(0, (area.H - std::max(left.H, right.H)) / 2);
    return std::make_pair(PixelRect{x, y, left.W, left.H},
                          PixelRect{x + left.W + kGap, y, right.W, right.H});
}

bool PlaceSideBySide(WindowHandle left, WindowHandle right) {
    const int display = SDL_GetWindowDisplayIndex(left);
    SDL_Rect usable;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return false;
    }
    // Both windows have the same kind of frame; a window the system has not framed yet
    // (or a system without frames) counts with none.
    int top = 0;
    int leftEdge = 0;
    int bottom = 0;
    int rightEdge = 0;
    if (SDL_GetWindowBordersSize(left, &top, &leftEdge, &bottom, &rightEdge) != 0) {
        top = leftEdge = bottom = rightEdge = 0;
    }
    auto outer = [&](WindowHandle window) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return PixelRect{0, 0, w + leftEdge + rightEdge, h + top + bottom};
    };
    const auto pair =
        SideBySide(PixelRect{usable.x, usable.y, usable.w, usable.h}, outer(left), outer(right));
    if (!pair) {
        return false;
    }
    // Window positions are those of the inside area, within the frame.
    SDL_SetWindowPosition(left, pair->first.X + leftEdge, pair->first.Y + top);
    SDL_SetWindowPosition(right, pair->second.X + leftEdge, pair->second.Y + top);
    return true;
}

}  // namespace WindowPlacement
