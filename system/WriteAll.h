#pragma once

#ifndef _WIN32
#include <string_view>

// Writes every byte to an open POSIX file descriptor, going on after interrupted and
// short writes. False when a write fails.
bool WriteAll(int fd, std::string_view bytes);
#endif
