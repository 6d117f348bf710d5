#pragma once

#include <cstdint>

#include "toolkit/EventSink.h"

// The program's one event queue. Every window registers itself under its SDL window id;
// DispatchEvents hands each pending event to the window it belongs to, on this thread. Events
// that belong to no window (the quit request) go to the fallback sink, if any.
namespace EventPump {

void Register(uint32_t windowId, EventSink* sink);
void Unregister(uint32_t windowId);
void SetFallback(EventSink* sink);
// The sink set last with SetFallback (null for none), so that a window that takes the
// unowned events for a while can hand them back afterwards.
EventSink* CurrentFallback();

// Dispatches every pending event. When none is pending, first waits up to timeoutMs
// for one (0: do not wait). Returns how many events were dispatched.
int DispatchEvents(int timeoutMs = 0);

}  // namespace EventPump
