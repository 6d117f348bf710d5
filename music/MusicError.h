#pragma once

#include <string>

// Why the last music step that failed failed, as the sound system said it: for the
// second line of a start-up message.
std::string LastMusicError();
