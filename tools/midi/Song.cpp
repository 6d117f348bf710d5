/*
 * Builds a track from the given settings, leaving reverb and notes at their defaults, and returns
 * the stored element rather than the local.
 */
#include "Song.h"

namespace music_gen {

Track& Song::AddTrack(std::string name, uint8_t channel, uint8_t program, uint8_t volume,
                      uint8_t pan) {
    Track track;
    track.name = std::move(name);
    track.channel = channel;
    track.program = program;
    track.volume = volume;
    track.pan = pan;
    tracks.push_back(std::move(track));
    return tracks.back();
}

}  // namespace music_gen
