/*
 * Finds the running executable's folder once and caches it, with an override for tests.
 * ProgramFolder asks the system only on its first call and keeps the answer in a function-local
 * static. SetProgramFolder replaces that cached value whenever it is called, before or after the
 * first lookup. Both paths trim trailing separators the same way.
 */
#include "system/ProgramFolder.h"

#include <filesystem>
#include <optional>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>

#include <vector>
#endif

namespace {

// The static is made on first use and stays empty until ProgramFolder or SetProgramFolder fills
// it.
std::optional<std::string>& FolderOverride() {
    static std::optional<std::string> folder;
    return folder;
}

std::string WithoutTrailingSeparator(std::string folder) {
    // Stops at one character so that "/" stays "/" instead of becoming empty, while "data//"
    // becomes "data".
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) {
        folder.pop_back();
    }
    return folder;
}

// The running executable's own path as the system reports it; empty when it cannot.
std::filesystem::path ExecutablePath() {
#ifdef _WIN32
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means the path was cut short, so it is treated as unknown.
    if (length == 0 || length >= path.size()) {
        return {};
    }
    path.resize(length);
    return std::filesystem::path(path);
#elif defined(__APPLE__)
    uint32_t size = 0;
    // The first call only reports the size it needs; the second fills a buffer one byte larger,
    // left zero so the string is terminated.
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> path(size + 1, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0) {
        return {};
    }
    std::error_code error;
    const auto resolved = std::filesystem::canonical(path.data(), error);
    // Links in the reported path are resolved; when that fails, the path is kept as the system
    // reported it.
    return error ? std::filesystem::path(path.data()) : resolved;
#else
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
#endif
}

std::string ExecutableFolder() {
    const std::filesystem::path executable = ExecutablePath();
    if (executable.empty()) {
        // The system cannot tell: the working folder is the best remaining guess.
        std::error_code error;
        auto current = std::filesystem::current_path(error);
        return error ? std::string(".") : current.string();
    }
    // Going through u8string keeps the folder name in UTF-8 bytes whatever the system's narrow
    // encoding is.
    const std::u8string folder = executable.parent_path().u8string();
    return WithoutTrailingSeparator(std::string(folder.begin(), folder.end()));
}

}  // namespace

std::string ProgramFolder() {
    // Only the first call asks the system; later calls return the cached folder.
    if (!FolderOverride()) {
        FolderOverride() = ExecutableFolder();
    }
    return *FolderOverride();
}

void SetProgramFolder(const std::string& folder) {
    FolderOverride() = WithoutTrailingSeparator(folder);
}
