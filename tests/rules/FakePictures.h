#pragma once

#include <cstdint>
#include <vector>

#include "rules/PictureSource.h"

// Pictures for the rules' tests: every request is recorded, and one picture (a letter,
// or the blank) can be made to fail.
class FakePictures final : public PictureSource {
  public:
    static constexpr char kBlank = '_';  // the letter a blank request is recorded with

    struct Request {
        int32_t slot;
        char letter;  // 'a' to 'z', or kBlank
        bool operator==(const Request&) const = default;
    };

    bool LoadBallPicture(int32_t slot, char letter) override { return Ask(slot, letter); }
    bool LoadBlankPicture(int32_t slot) override { return Ask(slot, kBlank); }

    std::vector<Request> asked;
    char failing = '\0';  // a letter or kBlank whose picture cannot be had

  private:
    bool Ask(int32_t slot, char letter) {
        asked.push_back({slot, letter});
        return letter != failing;
    }
};
