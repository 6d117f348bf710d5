// Draws the game's pictures into the folder given on the command line: the backdrop
// "blueyellow640.bmp", the ball sheets "a animated.bmp" to "z animated.bmp" and the
// blank ball "black.bmp". The output is the same on every run.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "Backdrop.h"
#include "BallSheet.h"
#include "display/Bitmap24.h"
#include "display/GlyphMask.h"

namespace {

bool Save(const std::filesystem::path& folder, const std::string& name, const Canvas& canvas) {
    const std::string path = (folder / name).string();
    if (!SaveBmp24(path, canvas.Width(), canvas.Height(), canvas.Pixels())) {
        std::cerr << "wordtumbler-pictures: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wordtumbler-pictures <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    const GlyphMask title = RenderGlyphMask("WORDTUMBLER", 54);
    if (title.width == 0) {
        std::cerr << "wordtumbler-pictures: no font found for the letters\n";
        return 1;
    }
    bool ok = Save(folder, "blueyellow640.bmp", MakeBackdrop(title));
    ok = Save(folder, "black.bmp", MakeBlankSheet()) && ok;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string upper(1, static_cast<char>(letter - 'a' + 'A'));
        const GlyphMask glyph = RenderGlyphMask(upper, kLetterPixels * kGlyphScale);
        ok = Save(folder, std::string(1, letter) + " animated.bmp",
                  MakeBallSheet(glyph, letter - 'a')) &&
             ok;
    }
    return ok ? 0 : 1;
}
