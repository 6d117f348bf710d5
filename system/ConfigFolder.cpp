/*
 * Builds the settings folder path from environment variables, with one branch per platform, and
 * does not touch the disk. A variable that is unset or empty counts as absent, so the result is
 * empty when the home or application-data variable is missing.
 */
#include "system/ConfigFolder.h"

#include <cstdlib>

#include "system/DataFolder.h"

namespace {

std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? PathFromUtf8(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserConfigFolder() {
#ifdef _WIN32
    const std::filesystem::path appData = EnvironmentPath("APPDATA");
    return appData.empty() ? appData : appData / "Wordtumbler";
#else
    const std::filesystem::path home = EnvironmentPath("HOME");
#ifdef __APPLE__
    return home.empty() ? home : home / "Library" / "Application Support" / "Wordtumbler";
#else
    const std::filesystem::path xdg = EnvironmentPath("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, and the path falls back to the home folder.
    if (xdg.is_absolute()) {
        return xdg / "wordtumbler";
    }
    return home.empty() ? home : home / ".config" / "wordtumbler";
#endif
#endif
}
