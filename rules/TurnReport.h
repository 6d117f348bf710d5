#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What one turn of the game did, for the screen that shows it and the tools that watch it.
struct TurnReport {
    // Where a ball stood when the frame began (the screen puts the background back there).
    struct Place {
        int32_t x = 0;
        int32_t y = 0;
    };

    bool spawned = false;              // a regular ball was spawned (the music playlist steps then)
    bool frameRan = false;             // a frame moved the balls (it is to be drawn)
    int32_t frameTime = 0;             // the frame's time argument, elapsed ms
    std::vector<Place> frameStart;     // by slot, 0 to lastBall, for slots holding a ball
    std::vector<std::string> jumpLog;  // lines for the jump log, in order
    bool ended = false;                // the game is over: the loop stops
    std::string failure;               // when a picture failed: the message to show before ending

    void Clear() {
        spawned = frameRan = ended = false;
        frameTime = 0;
        frameStart.clear();
        jumpLog.clear();
        failure.clear();
    }
};
