#pragma once

#include <filesystem>
#include <string_view>

// Replaces a file's contents so that a crash, a full disk or a failed write never leaves
// it truncated or empty: the bytes go to a new file beside it (SafeFileTempPath), created
// afresh, flushed to the disk and then renamed over the file already there. Returns false,
// with that file untouched and the new one removed, when any step fails. Two processes
// writing the same file never write into one new file; which rename comes last wins, so
// callers that must not lose each other's changes hold a FileLock (system/FileLock.h).
bool WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);

// Where WriteFileSafely puts the new contents before the rename: the same folder, the
// file's name followed by this process's number and ".new" ("HIGHS.TXT.4711.new").
std::filesystem::path SafeFileTempPath(const std::filesystem::path& file);
