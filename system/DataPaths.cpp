#include "system/DataPaths.h"

#include <filesystem>

namespace DataPaths {

std::string JumpLogPath(const std::string& folder) {
    return (std::filesystem::path(folder) / "testjump.txt").string();
}

std::string BoardDumpPath([[maybe_unused]] const std::string& fallbackFolder) {
#ifdef _WIN32
    return "c:\\TEMP.TXT";
#else
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        folder = fallbackFolder;
    }
    return (folder / "TEMP.TXT").string();
#endif
}

}  // namespace DataPaths
