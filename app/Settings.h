#pragma once

#include <cstdint>

#include "display/PresentPath.h"

// The player's settings, as the settings file keeps them: full screen or a window, music
// on or off, the music's volume from 0 (silent) to 100 (full), and the way the picture
// reaches the screen. By default the game plays full screen with its music at full volume
// and lets the display choose its way.
struct Settings {
    static constexpr int32_t kFullVolume = 100;

    bool fullScreen = true;
    bool music = true;
    int32_t volume = kFullVolume;
    PresentPath renderer = PresentPath::Automatic;

    bool operator==(const Settings&) const = default;
};
