#pragma once

#include <cstdint>
#include <vector>

// The windows' icons, drawn in code: a ball with a W for the title menu (and the program),
// a ball with a question mark for the help window, in sixteen colours.
enum class IconArt { Menu, Help };

// size x size pixels, row by row from the top, each 0xAARRGGBB. The desktop takes 16 and
// 32; a size outside 8 to 256 is drawn at the nearest of those.
std::vector<uint32_t> IconPixels(IconArt art, int size);
