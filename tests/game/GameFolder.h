#pragma once

// A program folder of its own for one test: the pictures the build generated, the small
// word list of the game tests, and room for the files the game writes (jump log, board
// dump). Removed again when the test ends.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class GameFolder {
  public:
    GameFolder() {
        namespace fs = std::filesystem;
        static std::atomic<int> counter{0};
        std::random_device random;
        path_ = fs::temp_directory_path() /
                ("wt-game-" + std::to_string(random()) + "-" + std::to_string(counter++));
        fs::create_directories(path_);
        for (const auto& entry : fs::directory_iterator(WT_PROGRAM_DIR)) {
            if (entry.path().extension() == ".bmp") {
                fs::copy_file(entry.path(), path_ / entry.path().filename());
            }
        }
        fs::copy_file(fs::path(WT_TEST_FIXTURES) / "gameplay" / "dictionaryout.txt",
                      path_ / "dictionaryout.txt");
    }
    ~GameFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    std::string Path() const { return path_.string(); }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    void Remove(const std::string& name) const { std::filesystem::remove(path_ / name); }
    // The bytes of a file the game wrote here; empty when there is none.
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path path_;
};
