/*
 * Builds the diagnostic file paths: the jump log in the given folder, and the board dump at a
 * fixed path on Windows or in the user's data folder elsewhere.
 */
#include "system/DataPaths.h"

#include <filesystem>

#include "system/DataFolder.h"

namespace DataPaths {

std::string JumpLogPath(const std::string& folder) {
    return (std::filesystem::path(folder) / "testjump.txt").string();
}

std::string BoardDumpPath([[maybe_unused]] const std::string& fallbackFolder) {
#ifdef _WIN32
    return "c:\\TEMP.TXT";
#else
    // This may create the user's data folder as it looks for it.
    std::filesystem::path folder = UserDataFolder();
    if (folder.empty()) {
        folder = fallbackFolder;
    }
    return (folder / "TEMP.TXT").string();
#endif
}

}  // namespace DataPaths
