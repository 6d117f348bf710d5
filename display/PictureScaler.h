#pragma once

#include <cstdint>
#include <vector>

#include "display/Rect.h"

// Scales a picture of 32-bit 0x00RRGGBB pixels to another size with bilinear filtering:
// each target pixel is the weighted mean of the two by two source pixels nearest its
// centre. A target pixel depends on those four pixels only, so scaling again just the
// target pixels that a changed place of the source reaches gives exactly the pixels that
// scaling the whole picture again would.
class PictureScaler final {
  public:
    // For a sourceWidth x sourceHeight picture shown at targetWidth x targetHeight (every
    // side at least 1).
    void Configure(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                   int32_t targetHeight);
    int32_t TargetWidth() const { return static_cast<int32_t>(columns_.size()); }
    int32_t TargetHeight() const { return static_cast<int32_t>(rows_.size()); }

    // The target pixels that depend on any source pixel of sourceRect.
    Rect TargetOf(const Rect& sourceRect) const;
    // Writes the target pixels of targetRect, each with the bits of opaque set (an alpha
    // channel the window system reads). source and target point at the first pixel of
    // their pictures; pitches are in bytes.
    void Scale(const uint32_t* source, int32_t sourcePitch, uint32_t* target, int32_t targetPitch,
               const Rect& targetRect, uint32_t opaque);

  private:
    // The two source pixels along one axis that a target pixel mixes, and the weight of
    // the second out of 256.
    struct Tap {
        int32_t first = 0;
        int32_t second = 0;
        uint32_t weight = 0;
    };
    static std::vector<Tap> Taps(int32_t sourceSize, int32_t targetSize);
    static void Span(const std::vector<Tap>& taps, int32_t sourceFirst, int32_t sourceEnd,
                     int32_t& targetFirst, int32_t& targetEnd);

    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    // Two source rows mixed across, channels spread out: the rows a target row mixes.
    std::vector<uint64_t> upper_;
    std::vector<uint64_t> lower_;
};
