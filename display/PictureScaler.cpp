#include "display/PictureScaler.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace {

// A pixel with its channels spread 16 bits apart (blue, green, red from the bottom), so
// that one multiplication weighs all three; a channel times 256 still fits its 16 bits.
inline uint64_t Spread(uint32_t pixel) {
    return (pixel & 0xFFu) | (static_cast<uint64_t>(pixel & 0xFF00u) << 8) |
           (static_cast<uint64_t>(pixel & 0xFF0000u) << 16);
}

inline uint32_t Gather(uint64_t spread) {
    return static_cast<uint32_t>((spread & 0xFFu) | ((spread >> 8) & 0xFF00u) |
                                 ((spread >> 16) & 0xFF0000u));
}

// a and b mixed, b weighing weight out of 256, each channel rounded to the nearest level.
inline uint64_t Mix(uint64_t a, uint64_t b, uint32_t weight) {
    constexpr uint64_t kHalf = 0x0000008000800080u;
    constexpr uint64_t kChannels = 0x000000FF00FF00FFu;
    return ((a * (256 - weight) + b * weight + kHalf) >> 8) & kChannels;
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

// Each source row the rectangle needs is mixed across once (into upper_ or lower_, the
// two rows a target row mixes down), then each target row mixes its two rows.
void PictureScaler::Scale(const uint32_t* source, int32_t sourcePitch, uint32_t* target,
                          int32_t targetPitch, const Rect& targetRect, uint32_t opaque) {
    const int32_t left = std::max(targetRect.Left, 0);
    const int32_t right = std::min(targetRect.Right, TargetWidth());
    const int32_t top = std::max(targetRect.Top, 0);
    const int32_t bottom = std::min(targetRect.Bottom, TargetHeight());
    if (left >= right || top >= bottom) {
        return;
    }
    const auto width = static_cast<size_t>(right - left);
    upper_.resize(width);
    lower_.resize(width);
    const Tap* columns = columns_.data() + left;
    auto across = [&](int32_t y, std::vector<uint64_t>& into) {
        const uint32_t* row = Row(source, sourcePitch, y);
        for (size_t x = 0; x < width; ++x) {
            const Tap& column = columns[x];
            into[x] = Mix(Spread(row[column.first]), Spread(row[column.second]), column.weight);
        }
    };
    int32_t upperRow = -1;
    int32_t lowerRow = -1;
    for (int32_t y = top; y < bottom; ++y) {
        const Tap& row = rows_[static_cast<size_t>(y)];
        if (row.first != upperRow) {
            if (row.first == lowerRow) {
                std::swap(upper_, lower_);
                lowerRow = -1;
            } else {
                across(row.first, upper_);
            }
            upperRow = row.first;
        }
        uint32_t* out = Row(target, targetPitch, y) + left;
        if (row.weight == 0) {
            for (size_t x = 0; x < width; ++x) {
                out[x] = Gather(upper_[x]) | opaque;
            }
            continue;
        }
        if (row.second != lowerRow) {
            across(row.second, lower_);
            lowerRow = row.second;
        }
        for (size_t x = 0; x < width; ++x) {
            out[x] = Gather(Mix(upper_[x], lower_[x], row.weight)) | opaque;
        }
    }
}
