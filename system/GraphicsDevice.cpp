/*
 * Probes device files on Linux and answers yes at the first driver file it finds.
 */
#include "system/GraphicsDevice.h"

#include <filesystem>
#include <system_error>

bool GraphicsDeviceMayExist() {
#if defined(__linux__)
    std::error_code error;
    // A missing or unreadable /dev/dri sets error, and that counts as no card rather than as one.
    if (!std::filesystem::is_empty("/dev/dri", error) && !error) {
        return true;
    }
    for (const char* device : {"/dev/nvidiactl", "/dev/dxg"}) {
        if (std::filesystem::exists(device, error)) {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}
