/*
 * Gives the folder the program runs from and caches it in a function-local static. The folder is
 * found through SDL's base path, or the working folder when SDL cannot tell, or "." when even that
 * fails. SetProgramFolder replaces the cached value.
 */
#include "platform/ProgramFolder.h"

#include <SDL.h>

#include <filesystem>
#include <optional>

namespace {

std::optional<std::string>& FolderOverride() {
    static std::optional<std::string> folder;
    return folder;
}

std::string WithoutTrailingSeparator(std::string folder) {
    // Stopping at one character keeps a lone "/" as the root; "/opt/game//" becomes "/opt/game".
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) {
        folder.pop_back();
    }
    return folder;
}

std::string ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        // The system cannot tell: the working folder is the best remaining guess.
        std::error_code error;
        auto current = std::filesystem::current_path(error);
        return error ? std::string(".") : current.string();
    }
    std::string folder = base;
    SDL_free(base);
    return WithoutTrailingSeparator(folder);
}

}  // namespace

std::string ProgramFolder() {
    if (!FolderOverride()) {
        FolderOverride() = ExecutableFolder();
    }
    return *FolderOverride();
}

void SetProgramFolder(const std::string& folder) {
    FolderOverride() = WithoutTrailingSeparator(folder);
}
