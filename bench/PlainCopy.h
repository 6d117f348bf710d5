#pragma once

// The yardstick of the frame benchmarks: one plain copy of an 800 x 600 picture of 4-byte
// pixels, measured in the same run as the figure it is set against, and the best-of-batches
// timing both use.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

inline constexpr size_t kPictureBytes = 800 * 600 * 4;

// Seconds for one run of timed, the best of several batches so that a stray interruption
// by another process does not count; prepare runs before each and is not timed.
template <typename Prepare, typename Timed>
double BestSeconds(Prepare&& prepare, Timed&& timed) {
    constexpr int kBatches = 25;
    constexpr int kRuns = 10;
    double best = 1e9;
    for (int batch = 0; batch < kBatches; ++batch) {
        std::chrono::duration<double> spent{0};
        for (int i = 0; i < kRuns; ++i) {
            prepare();
            const auto start = std::chrono::steady_clock::now();
            timed();
            spent += std::chrono::steady_clock::now() - start;
        }
        best = std::min(best, spent.count() / kRuns);
    }
    return best;
}

// Two pictures' worth of bytes and the copy from one to the other.
class PlainCopy final {
  public:
    void Run() {
        std::memcpy(to_.data(), from_.data(), kPictureBytes);
        benchmark::DoNotOptimize(to_.data());
        benchmark::ClobberMemory();
    }

  private:
    std::vector<uint8_t> from_ = std::vector<uint8_t>(kPictureBytes, 0x5A);
    std::vector<uint8_t> to_ = std::vector<uint8_t>(kPictureBytes);
};

inline double PlainCopySeconds() {
    PlainCopy copy;
    return BestSeconds([] {}, [&] { copy.Run(); });
}

// The copy on its own, as a benchmark of its own.
inline void BM_PlainCopy(benchmark::State& state) {
    PlainCopy copy;
    for (auto _ : state) {
        copy.Run();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPictureBytes));
}
