#pragma once

#include <filesystem>
#include <functional>
#include <string>

// The folder where the game writes its files (the high-score file, the jump log). It is
// the program folder when that can be written, as in a portable install. Where it cannot
// (an install into a system folder) every write would be lost, so the game writes to the
// user's data folder for the game instead (UserDataFolder). Decided once per run.
std::filesystem::path WritableDataFolder();

// For tests: use folder from now on; an empty path forgets the choice, so that the next
// call decides again.
void SetWritableDataFolder(const std::filesystem::path& folder);

// The rule behind WritableDataFolder: programFolder if a new file can be created in it,
// otherwise what userDataFolder gives, or programFolder again if that gives nothing.
std::filesystem::path ChooseWritableFolder(
    const std::filesystem::path& programFolder,
    const std::function<std::filesystem::path()>& userDataFolder);

// True when a file can be created in folder (tried with a probe file, removed again).
bool FolderAcceptsNewFiles(const std::filesystem::path& folder);

// The user's data folder for the game, created if need be (readable by its owner only);
// empty when there is none: $XDG_DATA_HOME/Wordtumbler (~/.local/share/Wordtumbler) on
// Linux, %APPDATA%\Wordtumbler on Windows.
std::filesystem::path UserDataFolder();

// A path from UTF-8 text (what the system and the program folder give).
std::filesystem::path PathFromUtf8(const std::string& text);
