#include "display/Surface.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "display/DisplayDevice.h"
#include "display/PixelCopy.h"
#include "display/TextRenderer.h"

namespace {

// Every surface: 32 bits per pixel, 0x00RRGGBB, so black is the pixel value 0.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_XRGB8888;
constexpr uint32_t kColourMask = 0x00FFFFFFu;
// Far beyond any picture the game has (the largest is 800 x 600), and small enough that
// making room for it costs little.
constexpr int64_t kLargestSide = 4096;
constexpr int64_t kMostPixels = int64_t{1} << 22;

SdlSurface Own(SDL_Surface* surface) {
    return SdlSurface(surface, [](SDL_Surface* s) { SDL_FreeSurface(s); });
}

uint32_t* PixelPointer(SDL_Surface* surface, int32_t x, int32_t y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<ptrdiff_t>(y) * surface->pitch) +
           x;
}

// Converters may leave the unused top byte set; clearing it makes every black pixel of
// a loaded bitmap exactly 0, the colour key.
void ClearUnusedByte(SDL_Surface* surface) {
    for (int32_t y = 0; y < surface->h; ++y) {
        uint32_t* row = PixelPointer(surface, 0, y);
        for (int32_t x = 0; x < surface->w; ++x) {
            row[x] &= kColourMask;
        }
    }
}

// A bitmap's header claims its size before any pixel is read, and the loader makes room
// for the whole picture at once: a damaged header (or a file that only claims to be a
// huge picture) would take gigabytes. The header is checked first: no picture is larger
// than kLargestSide on a side or kMostPixels in all, and an uncompressed picture must
// hold the pixels its header promises.
bool PlausibleBitmap(const std::string& file) {
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    unsigned char header[34] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[0] != 'B' ||
        header[1] != 'M') {
        return false;
    }
    auto little = [&](int at, int bytes) {
        uint32_t value = 0;
        for (int k = bytes - 1; k >= 0; --k) {
            value = (value << 8) | header[at + k];
        }
        return value;
    };
    const uint32_t infoSize = little(14, 4);
    if (infoSize < 40) {
        return true;  // the small OS/2 header: 16-bit sizes, never huge
    }
    const int64_t width = static_cast<int32_t>(little(18, 4));
    const int64_t height = std::abs(int64_t{static_cast<int32_t>(little(22, 4))});
    const int64_t bitsPerPixel = little(28, 2);
    const uint32_t compression = little(30, 4);
    if (width <= 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        width * height > kMostPixels) {
        return false;
    }
    constexpr uint32_t kUncompressed = 0;
    if (compression != kUncompressed) {
        return true;
    }
    const int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    std::error_code error;
    const auto fileBytes = std::filesystem::file_size(std::filesystem::path(file), error);
    return !error && static_cast<int64_t>(fileBytes) >= little(10, 4) + rowBytes * height;
}

}  // namespace

Surface::Surface() = default;
Surface::~Surface() = default;

bool Surface::Create(DisplayDevice* device, int32_t width, int32_t height) {
    if (device == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (made == nullptr) {
        return false;
    }
    surface_ = Own(made);
    clipped_ = false;
    return true;
}

bool Surface::Load(const std::string& file) {
    if (!PlausibleBitmap(file)) {
        return false;
    }
    SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
    if (loaded == nullptr) {
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, kFormat, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return false;
    }
    ClearUnusedByte(converted);
    surface_ = Own(converted);
    return true;
}

bool Surface::SaveBitmap(const std::string& file) const {
    if (!surface_) {
        return false;
    }
    // Written beside it first, so that a reader never finds half a picture.
    const std::string part = file + ".part";
    if (SDL_SaveBMP(surface_.get(), part.c_str()) != 0) {
        return false;
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    return !error;
}

void Surface::Copy(const Rect& dstRect, const SdlSurface& source, const Rect& srcRect) {
    Copy(dstRect, source, srcRect, false);
}

void Surface::CopyKeyed(const Rect& dstRect, const SdlSurface& source, const Rect& srcRect) {
    Copy(dstRect, source, srcRect, true);
}

void Surface::CopyAt(int32_t x, int32_t y, const SdlSurface& source, const Rect& srcRect) {
    // Computed in 64 bits: a far-off position must be refused, not wrap round into range.
    const int64_t right = int64_t{x} + (int64_t{srcRect.Right} - srcRect.Left);
    const int64_t bottom = int64_t{y} + (int64_t{srcRect.Bottom} - srcRect.Top);
    if (right > INT32_MAX || bottom > INT32_MAX) {
        return;
    }
    Copy(Rect{x, y, static_cast<int32_t>(right), static_cast<int32_t>(bottom)}, source, srcRect,
         false);
}

void Surface::Copy(const Rect& dstRect, const SdlSurface& source, const Rect& srcRect, bool keyed) {
    if (!surface_ || !source) {
        return;
    }
    if (!PixelCopy::RectInside(srcRect, source->w, source->h)) {
        return;
    }
    if (dstRect.Left >= dstRect.Right || dstRect.Top >= dstRect.Bottom) {
        return;
    }
    Rect visible = dstRect;
    if (clipped_) {
        visible = PixelCopy::ClipRect(dstRect, surface_->w, surface_->h);
    } else if (!PixelCopy::RectInside(dstRect, surface_->w, surface_->h)) {
        // Kept on purpose: onto an unclipped surface a copy that does not fit is refused
        // whole, not trimmed, and nobody is told (docs/QUIRKS.md, Pictures and display).
        return;
    }
    PixelCopy::Copy(surface_.get(), dstRect, visible, source.get(), srcRect, keyed);
}

void Surface::Fill(uint32_t color) {
    if (surface_) {
        PixelCopy::Fill(surface_.get(), color);
    }
}

Rect Surface::DrawText(int32_t x, int32_t y, const std::string& text) {
    return surface_ ? TextRenderer::Draw(surface_.get(), x, y, text) : Rect{};
}

int32_t Surface::Width() const {
    return surface_ ? surface_->w : 0;
}

int32_t Surface::Height() const {
    return surface_ ? surface_->h : 0;
}

uint32_t Surface::PixelAt(int32_t x, int32_t y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return 0;
    }
    return *PixelPointer(surface_.get(), x, y);
}

void Surface::SetPixel(int32_t x, int32_t y, uint32_t value) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return;
    }
    *PixelPointer(surface_.get(), x, y) = value;
}
