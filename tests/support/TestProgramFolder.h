#pragma once

#include <filesystem>
#include <string>

#include "tests/support/ScratchFolder.h"

// A program folder of its own for one test: the pictures the build drew, the small word
// list of the game tests, and room for the files the game writes (jump log, board dump).
// Removed again when the test ends.
class TestProgramFolder final {
  public:
    TestProgramFolder() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(WT_PROGRAM_DIR)) {
            if (entry.path().extension() == ".bmp") {
                fs::copy_file(entry.path(), folder_ / entry.path().filename().string());
            }
        }
        fs::copy_file(fs::path(WT_TEST_FIXTURES) / "gameplay" / "dictionaryout.txt",
                      folder_ / "dictionaryout.txt");
    }
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;

    std::string Path() const { return folder_.Path().string(); }
    std::filesystem::path File(const std::string& name) const { return folder_ / name; }
    void Remove(const std::string& name) const { std::filesystem::remove(folder_ / name); }
    // The bytes of a file the game wrote here; empty when there is none.
    std::string Read(const std::string& name) const { return ReadBytes(folder_ / name); }

  private:
    ScratchFolder folder_;
};
