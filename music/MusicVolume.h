#pragma once

#include <cstdint>

// The music player's volume is given in hundredths of a decibel, 0 being full volume and
// -10000 near silence; SDL_mixer's music volume is a linear gain from 0 to 128.
int MixerVolumeFromHundredthsOfDb(int32_t hundredthsOfDb);
