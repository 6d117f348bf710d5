#include "system/SafeFile.h"

#include "system/WriteAll.h"

#include <algorithm>
#include <string>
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
unsigned long ProcessId() {
    return GetCurrentProcessId();
}

// Creates temp, failing if anything already stands there, writes bytes into it and
// flushes them to the disk. A file it created is removed again when a later step fails.
bool WriteNewFile(const std::filesystem::path& temp, std::string_view bytes) {
    HANDLE handle = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = true;
    size_t done = 0;
    while (written && done < bytes.size()) {
        const auto chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD count = 0;
        written = WriteFile(handle, bytes.data() + done, chunk, &count, nullptr) != 0 && count > 0;
        done += count;
    }
    written = written && FlushFileBuffers(handle) != 0;
    written = CloseHandle(handle) != 0 && written;
    if (!written) {
        DeleteFileW(temp.c_str());
    }
    return written;
}
#else
unsigned long ProcessId() {
    return static_cast<unsigned long>(::getpid());
}

// Some file systems cannot sync at all; that is no reason to give up the write.
bool Sync(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

bool WriteNewFile(const std::filesystem::path& temp, std::string_view bytes) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    bool written = WriteAll(fd, bytes) && Sync(fd);
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(temp.c_str());
    }
    return written;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        Sync(fd);
        ::close(fd);
    }
}
#endif

}  // namespace

std::filesystem::path SafeFileTempPath(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += "." + std::to_string(ProcessId()) + ".new";
    return temp;
}

bool WriteFileSafely(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path temp = SafeFileTempPath(file);
    std::error_code ec;
    // A file of this name can only be left over from a process that carried this one's
    // number and ended during its write; a folder standing there makes the write fail.
    const std::filesystem::file_status leftover = std::filesystem::symlink_status(temp, ec);
    if (std::filesystem::is_regular_file(leftover) || std::filesystem::is_symlink(leftover)) {
        std::filesystem::remove(temp, ec);
    }
    if (!WriteNewFile(temp, bytes)) {
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
#ifndef _WIN32
    // Make the rename itself durable; the new contents are already safe either way.
    SyncFolder(file.parent_path().empty() ? "." : file.parent_path());
#endif
    return true;
}
