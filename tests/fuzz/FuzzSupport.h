#pragma once

// What the fuzz targets that read files share: a check that stops the run, and the
// scratch file they hand to a reader that takes a path.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A file in the temporary folder (TMPDIR; a memory-backed one such as /dev/shm keeps the
// runs fast) holding the given bytes, named for its use and the process, and removed when
// the object goes: made anew for each input, since a fuzzer ends without running static
// destructors.
class ScratchFile final {
  public:
    ScratchFile(const std::string& name, std::string_view bytes)
        : path_(std::filesystem::temp_directory_path() / (name + "." + std::to_string(getpid()))) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};
