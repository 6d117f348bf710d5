/*
 * Converts the player's volume in hundredths of a decibel to SDL_mixer's linear music volume.
 */
#include "music/MusicVolume.h"

#include <algorithm>
#include <cmath>

int MixerVolumeFromHundredthsOfDb(int32_t hundredthsOfDb) {
    constexpr double kFullVolume = 128.0;  // MIX_MAX_VOLUME
    // Positive values are held at 0 dB, so 0 and above give full volume 128.
    const double decibels = std::min(0.0, hundredthsOfDb / 100.0);
    // For example, -600 gives -6 dB, a gain of 10^-0.3 ≈ 0.501, and a mixer volume of about 64.
    const double gain = std::pow(10.0, decibels / 20.0);
    return static_cast<int>(std::lround(std::clamp(gain * kFullVolume, 0.0, kFullVolume)));
}
