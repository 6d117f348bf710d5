// wordtumbler-showcase [--seconds N]: starts the display full screen and shows the
// backdrop with a dozen spinning lettered balls for N seconds (5 unless given).
// Escape or closing the window ends it early.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "Showcase.h"
#include "display/Display.h"
#include "display/DisplayWindow.h"

namespace {

constexpr auto kFrameTime = std::chrono::milliseconds(30);

// The folder the pictures are in: the showcase's own.
std::string OwnFolder(const char* argv0) {
    std::error_code error;
    const auto path = std::filesystem::absolute(argv0, error);
    return error ? std::string(".") : path.parent_path().string();
}

// The number of seconds asked for, or -1 when the arguments make no sense.
int SecondsFrom(int argc, char** argv) {
    if (argc == 1) {
        return 5;
    }
    if (argc != 3 || std::string(argv[1]) != "--seconds") {
        return -1;
    }
    try {
        size_t used = 0;
        const int seconds = std::stoi(argv[2], &used);
        return used == std::string(argv[2]).size() && seconds >= 0 && seconds <= 3600 ? seconds
                                                                                      : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = SecondsFrom(argc, argv);
    if (seconds < 0) {
        std::cerr << "usage: wordtumbler-showcase [--seconds N]   (N from 0 to 3600)\n";
        return 2;
    }
    DisplayWindow window("Wordtumbler", 800, 600);
    if (window.Handle() == nullptr) {
        std::cerr << "wordtumbler-showcase: no window: " << window.Error() << "\n";
        return 1;
    }
    Display display;
    if (!display.Startup(window.Handle(), 800, 600, true)) {
        std::cerr << "wordtumbler-showcase: the display could not start\n";
        return 1;
    }
    Showcase scene(display);
    if (!scene.Load(OwnFolder(argv[0]))) {
        display.Shutdown();
        std::cerr << "wordtumbler-showcase: " << scene.Error() << "\n";
        return 1;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    auto next = std::chrono::steady_clock::now();
    for (int32_t frame = 0; std::chrono::steady_clock::now() < end; ++frame) {
        if (window.CloseRequested()) {
            break;
        }
        scene.Step(frame);
        next += kFrameTime;
        std::this_thread::sleep_until(next);
    }
    display.Shutdown();
    return 0;
}
