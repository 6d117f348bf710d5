#pragma once

#include <cstdint>

// The game loop's yield: dispatches every pending event; when none is pending, waits
// for one, but returns as soon as the tick counter reaches wakeTick. It returns at once
// after dispatching, so a key press is acted on in the very next turn of the loop.
//
// The queue is looked at every few milliseconds (as the event pump does); the last few
// before the wake tick are slept through in one sleep that ends at the very moment the
// tick counter reaches it, and the queue is looked at once more. So the loop is never
// more than a fraction of a millisecond late, and wakes only a few times a frame.
void WaitForEventsUntil(uint32_t wakeTick);
