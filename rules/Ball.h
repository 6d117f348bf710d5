#pragma once

#include <cstdint>

// One ball slot: the ball's letter and state, where it is and how fast it moves, which
// frame of its spinning picture shows, and a pending move to the word display.
struct Ball {
    enum State : int16_t { kFree = 0, kLive = 1, kInWord = 2, kToBlank = 3 };

    static constexpr int32_t kFrames = 18;  // frames of every ball's picture
    static constexpr int32_t kSize = 40;    // a picture's width and height

    // A picture was given to the slot: the ball stands at (0, 0) until placed, with
    // kFrames frames to show.
    void TakePicture() {
        x = 0;
        y = 0;
        width = kSize;
        height = kSize;
        frameCount = kFrames;
    }
    // A frame outside the picture is refused.
    void SetFrame(int32_t value) {
        if (value >= 0 && value < frameCount) {
            frame = value;
        }
    }
    void NextFrame() { frame = frame < frameCount - 1 ? frame + 1 : 0; }

    bool made = false;      // the slot has held a ball in this game
    int16_t state = kFree;  // State
    char letter = '\0';     // 'A' to 'Z', '\0' once reset
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;  // of the picture, 0 until it has one
    int32_t height = 0;
    int32_t speedX = 0;  // pixels per frame
    int32_t speedY = 0;
    int32_t frame = 0;
    int32_t frameCount = 0;
    int16_t spin = 0;   // 1: the picture steps a frame in every other frame
    int16_t parkX = 0;  // while above 0, the next frame moves the ball to (parkX, parkY)
    int16_t parkY = 0;
};
