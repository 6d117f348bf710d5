#pragma once

#include <cstdint>

// The player's settings, as the settings file keeps them: full screen or a window, music
// on or off, and the music's volume from 0 (silent) to 100 (full). By default the game
// plays full screen with its music at full volume.
struct Settings {
    static constexpr int32_t kFullVolume = 100;

    bool fullScreen = true;
    bool music = true;
    int32_t volume = kFullVolume;

    bool operator==(const Settings&) const = default;
};
