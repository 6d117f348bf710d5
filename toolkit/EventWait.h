#pragma once

#include <cstdint>

// The game loop's yield: dispatches every pending event; when none is pending, waits
// for one, but returns as soon as the tick counter reaches wakeTick. It returns at once
// after dispatching, so a key press is acted on in the very next turn of the loop.
//
// The event pump waits for events until two milliseconds before the wake tick; those are
// slept through in one sleep that ends at the very moment the tick counter reaches it,
// and the queue is looked at once more. So the loop is never more than a fraction of a
// millisecond late, and wakes only a few times a frame.
void WaitForEventsUntil(uint32_t wakeTick);
