#pragma once

#include <string>

// A test hook that saves the picture of a frame on request, for the end-to-end tests that
// compare what the screen shows with what the frame drew. Off for players: it does
// nothing unless WT_FRAME_DUMP names the file to write. The request is SIGUSR1 where
// there is one; elsewhere no request ever comes.

// The path in WT_FRAME_DUMP, empty when unset: a test hook, off for players.
std::string FrameDumpPath();
// Installs a SIGUSR1 handler that sets a flag, only when FrameDumpPath() is not empty;
// safe to call more than once.
void WatchFrameDumpRequests();
// True once after each SIGUSR1 (async-signal-safe flag, like system/QuitRequest does).
bool TakeFrameDumpRequest();
