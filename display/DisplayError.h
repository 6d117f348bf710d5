#pragma once

#include <string>

// Why the last display step that failed failed, as the system said it (empty when it
// said nothing): for the second line of a start-up message.
std::string LastDisplayError();
