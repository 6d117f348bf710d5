// Any bytes as a bitmap file, loaded the way the game loads its pictures (Surface::Load):
// a load that succeeds gives a surface of at least one pixel whose every pixel has its
// unused top byte clear; a load that fails leaves the surface holding what it held. SDL
// runs with its dummy video driver, so no display is needed.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "display/Surface.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// A 1 x 1 24-bit bitmap holding one grey pixel: what the surface holds before each load.
constexpr char kOnePixel[] =
    "BM\x3A\0\0\0\0\0\0\0\x36\0\0\0"                      // 58 bytes, the pixels at 54
    "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0"          // 40-byte header, 1 x 1, 24 bits
    "\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"  // 4 bytes of pixels
    "\x80\x80\x80\0";                                     // the pixel, its row padded to 4 bytes

constexpr uint32_t kGrey = 0x00808080u;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Check(SDL_Init(SDL_INIT_VIDEO) == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ScratchFile before("fuzz_bitmap-before.bmp",
                             std::string_view(kOnePixel, sizeof kOnePixel - 1));
    const ScratchFile file("fuzz_bitmap.bmp",
                           std::string_view(reinterpret_cast<const char*>(data), size));

    Surface surface;
    Check(surface.Load(before.Path().string()));
    Check(surface.Width() == 1 && surface.Height() == 1 && surface.PixelAt(0, 0) == kGrey);

    const bool loaded = surface.Load(file.Path().string());
    if (!loaded) {
        Check(surface.Width() == 1 && surface.Height() == 1 && surface.PixelAt(0, 0) == kGrey);
        return 0;
    }
    Check(surface.Width() >= 1 && surface.Height() >= 1);
    uint32_t topBytes = 0;
    for (int32_t y = 0; y < surface.Height(); ++y) {
        for (int32_t x = 0; x < surface.Width(); ++x) {
            topBytes |= surface.PixelAt(x, y) & 0xFF000000u;
        }
    }
    Check(topBytes == 0);
    Check(surface.PixelAt(-1, 0) == 0 && surface.PixelAt(0, surface.Height()) == 0);
    return 0;
}
