/*
 * Picks the folder the game writes its files to. It uses the program's own folder when a file can
 * be created in it, otherwise the per-user folder SDL reports, and the program folder again when
 * SDL reports none. WritableDataFolder makes this choice on first use and keeps it in a
 * function-local static. SetWritableDataFolder replaces the kept choice, or clears it so that the
 * next call chooses afresh.
 */
#include "platform/DataFolder.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "platform/ProgramFolder.h"

namespace {

std::optional<std::filesystem::path>& ChosenFolder() {
    static std::optional<std::filesystem::path> chosen;
    return chosen;
}

}  // namespace

std::filesystem::path PathFromUtf8(const std::string& text) {
    // The bytes are taken as UTF-8, so a non-ASCII name from SDL is not reinterpreted in the
    // platform's narrow encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

bool FolderAcceptsNewFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return false;
    }
    std::filesystem::path probe = folder / "wordtumbler-write-probe.tmp";
    // Remembers whether the probe name was already taken, so only a probe file this call created
    // is removed.
    bool existed = std::filesystem::exists(probe, ec);
    bool writable = false;
    {
        // Appending never harms a file that happens to carry the probe's name.
        std::ofstream out(probe, std::ios::binary | std::ios::app);
        writable = static_cast<bool>(out);
    }
    if (writable && !existed) {
        std::filesystem::remove(probe, ec);
    }
    return writable;
}

std::filesystem::path UserDataFolder() {
    // SDL returns null when it cannot find or create the folder; the empty path returned then
    // makes ChooseWritableFolder fall back to the program folder.
    char* pref = SDL_GetPrefPath("", "Wordtumbler");
    if (pref == nullptr) {
        return {};
    }
    std::filesystem::path folder = PathFromUtf8(pref);
    SDL_free(pref);
    return folder;
}

std::filesystem::path ChooseWritableFolder(
    const std::filesystem::path& programFolder,
    const std::function<std::filesystem::path()>& userDataFolder) {
    if (FolderAcceptsNewFiles(programFolder)) {
        return programFolder;
    }
    std::filesystem::path user = userDataFolder();
    return user.empty() ? programFolder : user;
}

std::filesystem::path WritableDataFolder() {
    std::optional<std::filesystem::path>& chosen = ChosenFolder();
    if (!chosen) {
        chosen = ChooseWritableFolder(PathFromUtf8(ProgramFolder()), UserDataFolder);
    }
    return *chosen;
}

void SetWritableDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        ChosenFolder().reset();
    } else {
        ChosenFolder() = folder;
    }
}
