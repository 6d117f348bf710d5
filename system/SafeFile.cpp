#include "system/SafeFile.h"

#include <fstream>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace {

#ifdef _WIN32
bool SyncToDisk(const std::filesystem::path& file, bool /*isFolder*/) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool flushed = FlushFileBuffers(handle) != 0;
    CloseHandle(handle);
    return flushed;
}
#else
bool SyncToDisk(const std::filesystem::path& file, bool isFolder) {
    int fd = ::open(file.c_str(), (isFolder ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Some file systems cannot sync at all; that is no reason to give up the write.
    bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return synced;
}
#endif

bool WriteAndFlush(const std::filesystem::path& temp, std::string_view bytes) {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    bool written = static_cast<bool>(out);
    out.close();
    return written && !out.fail() && SyncToDisk(temp, false);
}

}  // namespace

std::filesystem::path SafeFileTempPath(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".new";
    return temp;
}

bool WriteFileSafely(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temp = SafeFileTempPath(file);
    std::error_code ec;
    if (!WriteAndFlush(temp, bytes)) {
        if (!std::filesystem::is_directory(temp, ec)) {
            std::filesystem::remove(temp, ec);
        }
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
#ifndef _WIN32
    // Make the rename itself durable; the new contents are already safe either way.
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    SyncToDisk(folder, true);
#endif
    return true;
}
