#pragma once

#include <cstdint>
#include <vector>

class Sprite;

// All that one frame's drawing depends on besides the backdrop: each ball's picture (and
// how many times its slot loaded one), its animation frame, where it is drawn and where
// the background is put back for it, and the panel's figures. Drawing starts from the
// backdrop in every place it writes, and a ball drawn over itself leaves the same pixels,
// so a frame whose picture equals the last one drawn would leave the back buffer exactly
// as it is: it need not be drawn at all.
struct FramePicture {
    struct Slot {
        const Sprite* sprite = nullptr;
        uint32_t pictureLoads = 0;
        bool drawn = false;     // the ball is drawn at (x, y)
        bool restored = false;  // the background is put back at (restoreX, restoreY)
        int32_t x = 0;
        int32_t y = 0;
        int32_t frame = 0;
        int32_t restoreX = 0;
        int32_t restoreY = 0;

        bool operator==(const Slot&) const = default;
    };

    std::vector<Slot> slots;
    int32_t score = 0;
    int32_t wordCount = 0;
    bool paused = false;

    bool operator==(const FramePicture&) const = default;
};
