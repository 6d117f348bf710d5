// Draws the program's icon into PNG files for the desktop, laid out as a hicolor icon
// theme folder: the same image the title menu window shows.
//   make_icons <output folder> <size>...
// Up to 64 pixels the icon is drawn at its size, with the one-pixel outline of the
// window icon; a larger size is the 64-pixel drawing scaled up by a whole factor, pixel
// for pixel, so that the outline and the letter keep their weight.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "toolkit/ToolkitIcons.h"

namespace {

constexpr int kLargestDrawn = 64;

// Each pixel of a size x size picture as a factor x factor block.
std::vector<uint32_t> ScaleUp(const std::vector<uint32_t>& pixels, int size, int factor) {
    int scaled = size * factor;
    std::vector<uint32_t> out(static_cast<size_t>(scaled) * static_cast<size_t>(scaled));
    for (int y = 0; y < scaled; ++y) {
        for (int x = 0; x < scaled; ++x) {
            out[static_cast<size_t>(y * scaled + x)] =
                pixels[static_cast<size_t>((y / factor) * size + x / factor)];
        }
    }
    return out;
}

std::vector<uint32_t> IconAt(int size) {
    if (size <= kLargestDrawn || size % kLargestDrawn != 0) {
        return IconPixels(IconArt::Menu, size);
    }
    return ScaleUp(IconPixels(IconArt::Menu, kLargestDrawn), kLargestDrawn, size / kLargestDrawn);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_icons <output folder> <size>...\n";
        return 2;
    }
    std::filesystem::path root = argv[1];
    for (int i = 2; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 8 || size > 256) {
            std::cerr << "make_icons: no icon size: " << argv[i] << '\n';
            return 2;
        }
        std::string dimension = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::path folder = root / "hicolor" / dimension / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        std::filesystem::path file = folder / "wordtumbler.png";
        if (!WritePng(file, IconAt(size), size)) {
            std::cerr << "make_icons: cannot write " << file.string() << '\n';
            return 1;
        }
    }
    return 0;
}
