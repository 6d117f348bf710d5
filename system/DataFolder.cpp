/*
 * Decides where the game writes its files and builds the user's data folder. WritableDataFolder
 * makes the choice once and caches it. It takes the program folder if a probe file can be created
 * there. Otherwise it takes the per-user data folder, which is created with owner-only
 * permissions, or the program folder again when there is none. SetWritableDataFolder replaces or
 * clears the cached choice.
 */
#include "system/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "system/ProgramFolder.h"

namespace {

// A function-local static, so the choice is made once and shared by every caller.
std::optional<std::filesystem::path>& ChosenFolder() {
    static std::optional<std::filesystem::path> chosen;
    return chosen;
}

}  // namespace

std::filesystem::path PathFromUtf8(const std::string& text) {
    // The bytes are passed as char8_t, so the path reads them as UTF-8 and not in the system's
    // narrow encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

bool FolderAcceptsNewFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return false;
    }
    std::filesystem::path probe = folder / "wordtumbler-write-probe.tmp";
    // Whether a file of the probe's name already exists decides whether it is removed afterwards.
    bool existed = std::filesystem::exists(probe, ec);
    bool writable = false;
    {
        // Appending never harms a file that happens to carry the probe's name.
        std::ofstream out(probe, std::ios::binary | std::ios::app);
        writable = static_cast<bool>(out);
    }
    // The probe is removed only if this call created it; a failure to remove it is absorbed by ec.
    if (writable && !existed) {
        std::filesystem::remove(probe, ec);
    }
    return writable;
}

namespace {

// The folder under which programs keep their users' data: %APPDATA% on Windows,
// ~/Library/Application Support on macOS, $XDG_DATA_HOME or ~/.local/share elsewhere.
std::filesystem::path UserDataRoot() {
    auto variable = [](const char* name) -> std::filesystem::path {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0' ? PathFromUtf8(value) : std::filesystem::path();
    };
#ifdef _WIN32
    return variable("APPDATA");
#else
    const std::filesystem::path home = variable("HOME");
#ifdef __APPLE__
    return home.empty() ? home : home / "Library" / "Application Support";
#else
    const std::filesystem::path xdg = variable("XDG_DATA_HOME");
    if (xdg.is_absolute()) {
        return xdg;
    }
    return home.empty() ? home : home / ".local" / "share";
#endif
#endif
}

}  // namespace

std::filesystem::path UserDataFolder() {
    const std::filesystem::path root = UserDataRoot();
    if (root.empty()) {
        return {};
    }
    const std::filesystem::path folder = root / "Wordtumbler";
    std::error_code error;
    // create_directories returns true only when it made the folder, so the permissions are set
    // only on a new folder and an existing folder keeps its own.
    if (std::filesystem::create_directories(folder, error)) {
        // Only the player reads and writes their own scores and logs.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    // If the folder could not be made or is not a directory, the result is empty.
    return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path();
}

std::filesystem::path ChooseWritableFolder(
    const std::filesystem::path& programFolder,
    const std::function<std::filesystem::path()>& userDataFolder) {
    if (FolderAcceptsNewFiles(programFolder)) {
        return programFolder;
    }
    std::filesystem::path user = userDataFolder();
    // An empty user folder falls back to the program folder even though that folder failed the
    // probe.
    return user.empty() ? programFolder : user;
}

std::filesystem::path WritableDataFolder() {
    std::optional<std::filesystem::path>& chosen = ChosenFolder();
    // The first call decides; later calls return the cached path even if the folders change
    // meanwhile.
    if (!chosen) {
        chosen = ChooseWritableFolder(PathFromUtf8(ProgramFolder()), UserDataFolder);
    }
    return *chosen;
}

void SetWritableDataFolder(const std::filesystem::path& folder) {
    // An empty path clears the cache instead of storing an empty folder.
    if (folder.empty()) {
        ChosenFolder().reset();
    } else {
        ChosenFolder() = folder;
    }
}
