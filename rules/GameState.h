#pragma once

#include <array>
#include <cstdint>

#include "rules/Ball.h"
#include "rules/BallQueue.h"
#include "rules/Board.h"

// Everything one game holds: the ball slots, the board, the steering queue, the player's
// pending requests, the counters and the clock. Game keeps it; observers (the game
// screen, the simulator, tests) read it.
struct GameState {
    static constexpr int32_t kSlots = 151;  // ball slots 0 to 150

    // The game's millisecond times, counted from the start of its loop.
    struct Clock {
        uint32_t startTick = 0;   // the tick counter when the loop started
        int32_t elapsed = 0;      // milliseconds since then, refreshed every turn
        int32_t nextUpdate = 0;   // the next frame runs once elapsed is greater
        int32_t nextSpawn = 0;    // the next regular spawn happens once elapsed is greater
        int32_t gameOverEnd = 0;  // a lost game ends once elapsed is greater
    };

    std::array<Ball, kSlots> balls{};
    int32_t lastBall = -1;  // the highest slot taken in this game; passes run 0 to lastBall

    Board board;
    BallQueue queue;
    int16_t activeBall = 0;  // the slot the arrow keys steer, -1 when none
    bool moveLeft = false;   // a step requested since the last frame
    bool moveRight = false;
    bool dropNow = false;    // the active ball drops a row a frame until it lands
    bool animPhase = false;  // spinning balls step their picture when true

    int32_t score = 0;
    int32_t wordCount = 0;
    int32_t spawnInterval = 2800;  // ms between regular spawns
    bool paused = false;
    int32_t pauseStart = 0;  // elapsed when the pause began, 0 when none is under way
    bool gameOver = false;   // the board has filled: GAME OVER is falling
    bool running = false;    // the loop runs while true
    Clock clock;
};
