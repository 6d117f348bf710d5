#pragma once

#include <array>
#include <cstdint>
#include <string>

// How late the frames of a game ran: whole milliseconds from the tick a frame was due to
// the tick its turn began. Summed up in the trace when the game ends, for measuring from
// outside.
class FrameLateness final {
  public:
    void Add(uint32_t lateMs);
    uint32_t Count() const { return count_; }
    // The lateness that at least fraction (0 to 1) of the frames kept within.
    uint32_t Percentile(double fraction) const;
    // For example "frame lateness: 1200 frames, p50 0 ms, p99 1 ms, worst 3 ms".
    std::string Summary() const;

  private:
    static constexpr uint32_t kLongest = 1000;  // later than this counts as this
    std::array<uint32_t, kLongest + 1> counts_{};
    uint32_t count_ = 0;
    uint32_t worst_ = 0;
};
