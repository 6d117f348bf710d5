/*
 * Switches the SDL mouse cursor between the system arrow and the wait cursor. Both cursors are
 * cached in one static two-slot array. Each is created on first use and freed by
 * ReleaseMouseCursors, which empties the slots so that a later call makes them again.
 */
#include "toolkit/MouseCursor.h"

#include <SDL.h>

#include <array>

namespace {

std::array<SDL_Cursor*, 2>& Cursors() {
    static std::array<SDL_Cursor*, 2> cursors{};
    return cursors;
}

SDL_SystemCursor SystemCursorFor(MousePointer pointer) {
    return pointer == MousePointer::Hourglass ? SDL_SYSTEM_CURSOR_WAIT : SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

void ApplyMousePointer(MousePointer pointer) {
    // Slot 1 holds the wait cursor and slot 0 the arrow, matching SystemCursorFor.
    SDL_Cursor*& cursor = Cursors()[pointer == MousePointer::Hourglass ? 1 : 0];
    if (cursor == nullptr) {
        // Only made once. A failed creation leaves the slot null, and creation is tried again next
        // time.
        cursor = SDL_CreateSystemCursor(SystemCursorFor(pointer));
    }
    // A video driver without cursors (the dummy one) makes none: nothing to show then.
    if (cursor != nullptr) {
        SDL_SetCursor(cursor);
    }
}

void ReleaseMouseCursors() {
    for (SDL_Cursor*& cursor : Cursors()) {
        if (cursor != nullptr) {
            SDL_FreeCursor(cursor);
            cursor = nullptr;
        }
    }
}
