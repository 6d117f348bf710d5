#pragma once

#include <filesystem>

// The user's folder for the game's settings (not created here):
// $XDG_CONFIG_HOME/wordtumbler, or ~/.config/wordtumbler when XDG_CONFIG_HOME is unset or
// not an absolute path, on Linux; %APPDATA%\Wordtumbler on Windows;
// ~/Library/Application Support/Wordtumbler on macOS. Empty when the environment names no
// such folder.
std::filesystem::path UserConfigFolder();
