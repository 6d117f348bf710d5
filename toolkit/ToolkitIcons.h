#pragma once

#include <cstdint>
#include <vector>

// The windows' icons, drawn in code: a ball with a W for the title menu (and the program),
// a ball with a question mark for the help window, in sixteen colours.
enum class IconArt { Menu, Help };

// size x size pixels, row by row from the top, each 0xAARRGGBB; size is 16 or 32 (other
// sizes are drawn by scaling the 32-pixel image).
std::vector<uint32_t> IconPixels(IconArt art, int size);
