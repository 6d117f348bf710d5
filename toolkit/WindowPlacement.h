#pragma once

#include <optional>
#include <utility>

#include "display/WindowHandle.h"
#include "toolkit/PixelRect.h"

// Two windows side by side as a pair, centred together on the screen.
namespace WindowPlacement {

// The pixels between the two windows of a pair.
inline constexpr int kGap = 16;

// Where two windows of the sizes of left and right (X and Y are not looked at) stand side
// by side, kGap apart, as a pair centred in area with their tops level (never above the
// area's top): left first. Nothing when the pair is wider than area.
std::optional<std::pair<PixelRect, PixelRect>> SideBySide(const PixelRect& area,
                                                          const PixelRect& left,
                                                          const PixelRect& right);

// Moves the two windows side by side on the usable part of left's display, their frames
// included where the system draws frames; false, moving nothing, when the screen is too
// narrow for the pair.
bool PlaceSideBySide(WindowHandle left, WindowHandle right);

}  // namespace WindowPlacement
