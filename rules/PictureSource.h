#pragma once

#include <cstdint>

// Where the game gets the pictures of its balls. A ball's picture is asked for when it
// is spawned, and the blank picture when it leaves the word display; a picture that
// cannot be had stops the game at that moment.
class PictureSource {
  public:
    virtual ~PictureSource() = default;

    // The picture of letter ('a' to 'z') for the ball in slot; false when it fails.
    virtual bool LoadBallPicture(int32_t slot, char letter) = 0;
    // The blank picture for the ball in slot; false when it fails.
    virtual bool LoadBlankPicture(int32_t slot) = 0;
};
