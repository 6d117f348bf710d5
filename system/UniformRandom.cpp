#include "system/UniformRandom.h"

#include <chrono>

UniformRandom::UniformRandom(uint32_t seed) : engine_(seed) {}

UniformRandom UniformRandom::FromRandomSource() {
    uint32_t seed = 0;
    try {
        std::random_device source;
        seed = source();
    } catch (const std::exception&) {
        // No random device on this system: the clock still makes each game different.
        seed = static_cast<uint32_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
    return UniformRandom(seed);
}

float UniformRandom::Next() {
    // The top 24 bits of a 32-bit draw fill a float's mantissa exactly.
    constexpr float kStep = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * kStep;
}
