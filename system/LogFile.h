#pragma once

#include <filesystem>
#include <string_view>

// Appends bytes to a log file, creating it when missing. A symbolic link in the log's
// place is refused rather than followed, so nobody can point the log at another file.
// False when the log cannot be opened or written.
bool AppendToLog(const std::filesystem::path& file, std::string_view bytes);
