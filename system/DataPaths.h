#pragma once

#include <string>

// Where the game writes its diagnostic files.
namespace DataPaths {

// The drop step's jump log: "testjump.txt" in the given folder (the folder the game
// writes its files to).
std::string JumpLogPath(const std::string& folder);

// The board dump written when Escape ends a game: "c:\TEMP.TXT" on Windows; elsewhere
// "TEMP.TXT" in the player's own data folder (~/.local/share/Wordtumbler, which only the
// player can write), or in fallbackFolder when there is none. Never the shared temporary
// folder, where anyone could plant a link in its place. See docs/QUIRKS.md, Files.
std::string BoardDumpPath(const std::string& fallbackFolder);

}  // namespace DataPaths
