#pragma once

#include <cstdint>
#include <vector>

#include "display/Rect.h"

// Where the next picture differs from the one on screen, in tiles of kTileSize pixels a
// side (trimmed at the right and bottom edges): each rectangle covers whole tiles that
// differ, runs of them side by side joined, and runs of the same width one under the
// other joined too. Both pictures are width x height 32-bit pixels; pitches are in bytes.
// Rows that are equal whole are passed over at the speed of a plain compare. With within
// given, only the tiles that meet its rectangles are compared: the caller knows nothing
// else was drawn.
namespace ChangedAreas {

constexpr int32_t kTileSize = 16;

std::vector<Rect> Find(const uint32_t* shown, int32_t shownPitch, const uint32_t* next,
                       int32_t nextPitch, int32_t width, int32_t height,
                       const std::vector<Rect>* within = nullptr);

}  // namespace ChangedAreas
