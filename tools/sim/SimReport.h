#pragma once

#include <cstdint>
#include <string>

struct GameState;

// One line of JSON with the state the simulator reports after a frame: times, counters,
// the queue, the board (row 0 first, "." for an empty cell) and every slot up to lastBall.
std::string FrameReport(const GameState& state);
// The last line of a run: how it ended ("endgame", "until" or "error") and its elapsed ms.
std::string EndReport(const std::string& how, int32_t elapsed);
