#pragma once

#include <cstdint>

#include "rules/PictureSource.h"

// Pictures that always load: the bot draws nothing, and a failing picture would only
// end its games early.
class AlwaysPictures final : public PictureSource {
  public:
    bool LoadBallPicture(int32_t /*slot*/, char /*letter*/) override { return true; }
    bool LoadBlankPicture(int32_t /*slot*/) override { return true; }
};
