#pragma once

#include <string>

#include "rules/PictureSource.h"

// The simulator's pictures: it draws nothing, so a picture counts as loaded when its
// file is there to be read in the data folder.
class SimPictures final : public PictureSource {
  public:
    explicit SimPictures(std::string dataDir);

    bool LoadBallPicture(int32_t slot, char letter) override;
    bool LoadBlankPicture(int32_t slot) override;
    // Whether the backdrop is there, which start-up loads before the loop begins.
    bool BackdropThere() const;

  private:
    bool Readable(const std::string& name) const;

    std::string dataDir_;
};
