#include "display/PictureScaler.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace {

// a and b mixed, b weighing weight out of 256: red and blue in one go, green apart,
// each rounded to the nearest level.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t redBlue =
        (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8) & 0xFF00FFu;
    const uint32_t green =
        (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight + 0x008000u) >> 8) & 0x00FF00u;
    return redBlue | green;
}

// Row y of a picture whose rows lie pitch bytes apart.
template <typename Pixel>
Pixel* Row(Pixel* picture, int32_t pitch, int32_t y) {
    using Byte = std::conditional_t<std::is_const_v<Pixel>, const uint8_t, uint8_t>;
    return reinterpret_cast<Pixel*>(reinterpret_cast<Byte*>(picture) +
                                    static_cast<ptrdiff_t>(y) * pitch);
}

}  // namespace

// Target pixel t's centre lies at source position (t + 1/2) * source / target - 1/2; the
// pixels on either side of it are mixed by how near it lies to each, in 256ths. Worked in
// whole numbers, so that a picture shown at its own size comes out exactly as it is.
std::vector<PictureScaler::Tap> PictureScaler::Taps(int32_t sourceSize, int32_t targetSize) {
    std::vector<Tap> taps(static_cast<size_t>(std::max(targetSize, 0)));
    const int64_t last = sourceSize - 1;
    for (int32_t t = 0; t < targetSize; ++t) {
        const int64_t numerator = (2 * int64_t{t} + 1) * sourceSize - targetSize;
        const int64_t denominator = 2 * int64_t{targetSize};
        int64_t position = numerator * 256;
        position =
            position >= 0 ? position / denominator : -((-position + denominator - 1) / denominator);
        Tap& tap = taps[static_cast<size_t>(t)];
        if (position <= 0) {
            tap = Tap{0, 0, 0};  // before the first pixel's centre: the edge repeats
        } else if (position >= last * 256) {
            tap = Tap{static_cast<int32_t>(last), static_cast<int32_t>(last), 0};
        } else {
            const auto first = static_cast<int32_t>(position >> 8);
            tap = Tap{first, first + 1, static_cast<uint32_t>(position & 255)};
        }
    }
    return taps;
}

void PictureScaler::Configure(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                              int32_t targetHeight) {
    columns_ = Taps(sourceWidth, targetWidth);
    rows_ = Taps(sourceHeight, targetHeight);
}

// Both taps grow with t, so the target pixels that reach into [sourceFirst, sourceEnd)
// are one unbroken run.
void PictureScaler::Span(const std::vector<Tap>& taps, int32_t sourceFirst, int32_t sourceEnd,
                         int32_t& targetFirst, int32_t& targetEnd) {
    const auto begin = std::partition_point(
        taps.begin(), taps.end(), [&](const Tap& tap) { return tap.second < sourceFirst; });
    const auto end = std::partition_point(begin, taps.end(),
                                          [&](const Tap& tap) { return tap.first < sourceEnd; });
    targetFirst = static_cast<int32_t>(begin - taps.begin());
    targetEnd = static_cast<int32_t>(end - taps.begin());
}

Rect PictureScaler::TargetOf(const Rect& sourceRect) const {
    Rect target;
    Span(columns_, sourceRect.Left, sourceRect.Right, target.Left, target.Right);
    Span(rows_, sourceRect.Top, sourceRect.Bottom, target.Top, target.Bottom);
    if (target.Left >= target.Right || target.Top >= target.Bottom) {
        return Rect{};
    }
    return target;
}

void PictureScaler::Scale(const uint32_t* source, int32_t sourcePitch, uint32_t* target,
                          int32_t targetPitch, const Rect& targetRect, uint32_t opaque) const {
    const int32_t left = std::max(targetRect.Left, 0);
    const int32_t right = std::min(targetRect.Right, TargetWidth());
    const int32_t top = std::max(targetRect.Top, 0);
    const int32_t bottom = std::min(targetRect.Bottom, TargetHeight());
    for (int32_t y = top; y < bottom; ++y) {
        const Tap& row = rows_[static_cast<size_t>(y)];
        const uint32_t* upper = Row(source, sourcePitch, row.first);
        const uint32_t* lower = Row(source, sourcePitch, row.second);
        uint32_t* out = Row(target, targetPitch, y);
        for (int32_t x = left; x < right; ++x) {
            const Tap& column = columns_[static_cast<size_t>(x)];
            const uint32_t above = Mix(upper[column.first], upper[column.second], column.weight);
            const uint32_t below = Mix(lower[column.first], lower[column.second], column.weight);
            out[x] = Mix(above, below, row.weight) | opaque;
        }
    }
}
