/*
 * Checks MixerVolumeFromHundredthsOfDb against a table of cases, each pairing a level in
 * hundredths of a decibel with the mixer volume from 0 to 128 that it must give.
 */
#include "music/MusicVolume.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct VolumeCase {
    int32_t hundredthsOfDb;
    int mixerVolume;
};

class MusicVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(MusicVolume, FollowsTheDecibelScale) {
    EXPECT_EQ(MixerVolumeFromHundredthsOfDb(GetParam().hundredthsOfDb), GetParam().mixerVolume);
}

// Worked numbers: -602 is -6.02 dB, half the amplitude, so 128 × 0.5 = 64; -2500 is a gain of
// about 0.056, and 128 × 0.056 ≈ 7.2 gives 7. The int32 minimum must not overflow into a loud
// value, and +300 is held at 128.
INSTANTIATE_TEST_SUITE_P(Cases, MusicVolume,
                         ::testing::Values(VolumeCase{0, 128},     // full volume
                                           VolumeCase{-602, 64},   // half the amplitude
                                           VolumeCase{-2500, 7},   // -25 dB
                                           VolumeCase{-4200, 1},   // the last audible step
                                           VolumeCase{-10000, 0},  // near silence
                                           VolumeCase{std::numeric_limits<int32_t>::min(), 0},
                                           VolumeCase{300, 128}));  // never above full

}  // namespace
