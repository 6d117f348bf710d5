#pragma once

#include <string>

class FormMain;

// One line of JSON with the state the simulator reports after a frame: times, counters,
// the queue, the board (row 0 first, "." for an empty cell) and every slot up to LastBall.
std::string FrameReport(const FormMain& form);
// The last line of a run: how it ended ("endgame" or "until") and the Elapsed of then.
std::string EndReport(const std::string& how, int32_t elapsed);
