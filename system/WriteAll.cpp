/*
 * Loops over write until every byte is out, retrying interrupted calls and going on from where a
 * short write stopped.
 */
#include "system/WriteAll.h"

#ifndef _WIN32
#include <unistd.h>

#include <cerrno>

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A write that returns zero would make the loop spin forever, so it fails just as an error
        // does.
        if (count <= 0) {
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return true;
}
#endif
