#pragma once

#include <cstdint>
#include <string>

#include "display/Rect.h"
#include "display/SdlSurface.h"

class DisplayDevice;

// One drawable surface: created empty at a size, loaded from a bitmap, or the display's
// primary surface. Black (pixel value 0) is the source colour key of every surface.
//
// Copies onto an unclipped surface (every surface but the primary) whose rectangles do
// not lie wholly inside both surfaces are refused whole: nothing is drawn. The result of
// a copy is never reported; the game has no use for it.
class Surface final {
  public:
    Surface();
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // A black width x height surface. False without a device or with a size below 1; the
    // surface is then left as it was.
    bool Create(DisplayDevice* device, int32_t width, int32_t height);
    // The picture of a bitmap file. False when the file is missing or not a bitmap; the
    // surface is then left as it was.
    bool Load(const std::string& file);
    // Writes the picture as a 32-bit bitmap file. False when empty or not written.
    bool SaveBitmap(const std::string& file) const;

    void Copy(const Rect& dstRect, const SdlSurface& source, const Rect& srcRect);
    void CopyKeyed(const Rect& dstRect, const SdlSurface& source, const Rect& srcRect);
    void CopyAt(int32_t x, int32_t y, const SdlSurface& source, const Rect& srcRect);
    void Fill(uint32_t color);
    // Returns the rectangle the text may have written (empty: nothing drawn).
    Rect DrawText(int32_t x, int32_t y, const std::string& text);

    // Empty (null) until Create or Load succeeds.
    const SdlSurface& Sdl() const { return surface_; }
    // (0, 0, Width, Height); all zero while empty.
    Rect Bounds() const { return Rect{0, 0, Width(), Height()}; }
    int32_t Width() const;
    int32_t Height() const;

    // Whether copies onto this surface are trimmed at its edges rather than refused
    // (the display sets it on its primary surface).
    void SetClipped(bool clipped) { clipped_ = clipped; }
    bool Clipped() const { return clipped_; }
    // Direct pixel access for tests and tools; outside the surface reads 0 and writes
    // nothing.
    uint32_t PixelAt(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, uint32_t value);

  private:
    void Copy(const Rect& dstRect, const SdlSurface& source, const Rect& srcRect, bool keyed);

    SdlSurface surface_;
    bool clipped_ = false;
};
