#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes small 24-bit bitmaps for the tests: pixels are 0x00RRGGBB, row by row from the
// top. Returns the bytes too, so a test can write a damaged copy of them.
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
