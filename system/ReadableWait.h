#pragma once

// Waits up to timeoutMs for something to read on a descriptor (a socket, a pipe): true
// when there is, false when the time ran out or the descriptor cannot be waited on. Where
// the system has no such descriptors (Windows) it only sleeps the time.
bool WaitUntilReadable(int descriptor, int timeoutMs);
