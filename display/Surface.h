#pragma once

#include <cstdint>
#include <string>

#include "display/SdlSurface.h"
#include "display/Rect.h"

class Display;
class DisplayDevice;

// One drawable surface: created empty at a size, loaded from a bitmap, or the display's
// primary surface. Black (pixel value 0) is the source colour key of every surface.
//
// Copies onto a surface without a clipper (every surface but the primary) whose
// rectangles do not lie wholly inside both surfaces are refused whole: nothing is drawn.
// The result of a copy is never reported; the game has no use for it.
class Surface final {
  public:
    Surface();
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    bool Create(DisplayDevice* device, int32_t width, int32_t height, bool primary);
    bool Load(Display& ddraw, const std::string& file);

    void Copy(const Rect& dstRect, const SdlSurface& source, const Rect& srcRect);
    void CopyKeyed(const Rect& dstRect, const SdlSurface& source, const Rect& srcRect);
    void CopyAt(int32_t x, int32_t Y, const SdlSurface& source, const Rect& srcRect);
    void Fill(uint32_t color);
    void DrawText(int32_t x, int32_t Y, const std::string& text);

    const SdlSurface& Sdl() const { return surface_; }
    Rect Bounds() const { return surfaceRect_; }
    int32_t Width() const;
    int32_t Height() const;

    // Ours, not the service's: whether copies onto this surface are clipped (only the
    // primary surface has a clipper), and direct pixel access for tests and tools.
    void SetClipped(bool clipped) { clipped_ = clipped; }
    bool Clipped() const { return clipped_; }
    uint32_t PixelAt(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, uint32_t value);

  private:
    void Copy(const Rect& dstRect, const SdlSurface& source, const Rect& srcRect,
              bool keyed);

    SdlSurface surface_;
    int32_t descWidth_ = 0;
    int32_t descHeight_ = 0;
    Rect surfaceRect_{};
    bool clipped_ = false;
};
