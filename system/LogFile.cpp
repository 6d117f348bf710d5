/*
 * Opens the log for appending, writes every byte and closes it again on each call, so no handle
 * stays open between appends.
 */
#include "system/LogFile.h"

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <unistd.h>

#include "system/WriteAll.h"
#endif

bool AppendToLog(const std::filesystem::path& file, std::string_view bytes) {
#ifdef _WIN32
    std::error_code error;
    // On Windows the link check is a separate step taken before the file is opened.
    if (std::filesystem::is_symlink(file, error)) {
        return false;
    }
    std::ofstream log(file, std::ios::binary | std::ios::app);
    log.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(log);
#else
    // O_NOFOLLOW makes open fail when the last part of the path is a symbolic link; O_APPEND puts
    // every write at the file's current end.
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    const bool written = WriteAll(fd, bytes);
    // A close that reports an error also counts as a failed append, even when every write went
    // through.
    return ::close(fd) == 0 && written;
#endif
}
