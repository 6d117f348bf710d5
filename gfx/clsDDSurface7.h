#pragma once

#include <cstdint>
#include <string>

#include "gfx/PlatformSurface.h"
#include "gfx/RECT.h"

class clsDirectDraw7;
class DirectDrawDevice;

// One drawable surface: created empty at a size, loaded from a bitmap, or the display's
// primary surface. Black (pixel value 0) is the source colour key of every surface.
//
// Copies onto a surface without a clipper (every surface but the primary) whose
// rectangles do not lie wholly inside both surfaces are refused whole: nothing is drawn.
// The result of a copy is never reported; the game has no use for it.
class clsDDSurface7 final {
  public:
    clsDDSurface7();
    ~clsDDSurface7();
    clsDDSurface7(const clsDDSurface7&) = delete;
    clsDDSurface7& operator=(const clsDDSurface7&) = delete;

    bool Create(DirectDrawDevice* objDD, int32_t lWidth, int32_t lHeight, bool bPrimary);
    bool Load(clsDirectDraw7& ddraw, const std::string& sFilename);

    void Blt(const RECT& dstRect, const PlatformSurface& ddsSource, const RECT& srcRect);
    void BltTrans(const RECT& dstRect, const PlatformSurface& ddsSource, const RECT& srcRect);
    void BltFast(int32_t x, int32_t Y, const PlatformSurface& ddsSource, const RECT& srcRect);
    void BltColorFill(uint32_t lColor);
    void DrawText(int32_t x, int32_t Y, const std::string& sText);

    const PlatformSurface& Surface() const { return surface_; }
    RECT SurfaceRect() const { return surfaceRect_; }
    int32_t Width() const;
    int32_t Height() const;

    // Ours, not the service's: whether copies onto this surface are clipped (only the
    // primary surface has a clipper), and direct pixel access for tests and tools.
    void SetClipped(bool clipped) { clipped_ = clipped; }
    bool Clipped() const { return clipped_; }
    uint32_t PixelAt(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, uint32_t value);

  private:
    void Copy(const RECT& dstRect, const PlatformSurface& ddsSource, const RECT& srcRect,
              bool keyed);

    PlatformSurface surface_;
    int32_t descWidth_ = 0;
    int32_t descHeight_ = 0;
    RECT surfaceRect_{};
    bool clipped_ = false;
};
