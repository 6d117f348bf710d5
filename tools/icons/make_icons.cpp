// Draws the program's icons into PNG files for the desktop: the same images the windows
// show, at 16 and 32 pixels, laid out as a hicolor icon theme folder.
//   make_icons <output folder>
#include <filesystem>
#include <iostream>
#include <string>

#include "PngWriter.h"
#include "toolkit/ToolkitIcons.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_icons <output folder>\n";
        return 2;
    }
    std::filesystem::path root = argv[1];
    struct Target {
        IconArt art;
        const char* name;
    };
    for (const Target& target :
         {Target{IconArt::Menu, "wordtumbler"}, Target{IconArt::Help, "wordtumbler-help"}}) {
        for (int size : {16, 32}) {
            std::string dimension = std::to_string(size) + "x" + std::to_string(size);
            std::filesystem::path folder = root / "hicolor" / dimension / "apps";
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            std::filesystem::path file = folder / (std::string(target.name) + ".png");
            if (!WritePng(file, IconPixels(target.art, size), size)) {
                std::cerr << "make_icons: cannot write " << file.string() << '\n';
                return 1;
            }
        }
    }
    return 0;
}
