/*
 * Counts frame lateness in a histogram of whole milliseconds, with a frame total and the worst
 * value seen; percentiles are read by walking that histogram upward.
 */
#include "screens/FrameLateness.h"

#include <algorithm>
#include <cmath>

void FrameLateness::Add(uint32_t lateMs) {
    // Lateness above kLongest lands in the last bucket, so percentiles top out at kLongest while
    // worst_ keeps the true figure.
    ++counts_[std::min(lateMs, kLongest)];
    ++count_;
    worst_ = std::max(worst_, lateMs);
}

uint32_t FrameLateness::Percentile(double fraction) const {
    // For example, 0.99 of 1200 frames wants 1188: the first millisecond whose running total
    // reaches 1188 is returned; with no frames, 0.
    const auto wanted = static_cast<uint64_t>(std::ceil(fraction * count_));
    uint64_t seen = 0;
    for (uint32_t ms = 0; ms <= kLongest; ++ms) {
        seen += counts_[ms];
        if (seen >= wanted && seen > 0) {
            return ms;
        }
    }
    return 0;
}

std::string FrameLateness::Summary() const {
    return "frame lateness: " + std::to_string(count_) + " frames, p50 " +
           std::to_string(Percentile(0.5)) + " ms, p99 " + std::to_string(Percentile(0.99)) +
           " ms, worst " + std::to_string(worst_) + " ms";
}
