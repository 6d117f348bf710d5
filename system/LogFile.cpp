#include "system/LogFile.h"

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

bool AppendToLog(const std::filesystem::path& file, std::string_view bytes) {
#ifdef _WIN32
    std::error_code error;
    if (std::filesystem::is_symlink(file, error)) {
        return false;
    }
    std::ofstream log(file, std::ios::binary | std::ios::app);
    log.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(log);
#else
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    bool written = true;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            written = false;
            break;
        }
        done += static_cast<size_t>(wrote);
    }
    return ::close(fd) == 0 && written;
#endif
}
