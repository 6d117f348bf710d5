#pragma once

#include <cstdint>

// The game loop's yield: dispatches every pending event; when none is pending, waits
// for one, but returns as soon as the tick counter reaches wakeTick. It returns at once
// after dispatching, so a key press is acted on in the very next turn of the loop.
//
// SDL's waits are measured in whole milliseconds and may wake late, so the wait ends a
// millisecond early and the last millisecond is covered by short sleeps that keep
// polling: the loop is never more than a fraction of a millisecond late, and it sleeps
// almost all of the time between frames.
void WaitForEventsUntil(uint32_t wakeTick);
