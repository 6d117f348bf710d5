#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Bytes of a 24-bit bitmap (pixels 0x00RRGGBB from the top row), so that a test can write
// it whole or a damaged copy of it.
std::vector<uint8_t> BmpBytes(int32_t width, int32_t height, const std::vector<uint32_t>& pixels);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// A fresh folder for one test's files under the system's temporary folder, removed again
// when the object goes away.
class ScratchFolder final {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const;

  private:
    std::string path_;
};
