#pragma once

#include <cstdint>
#include <random>

// Uniform single-precision draws in [0, 1), as the game's random letters expect. The
// program starts it from a random source so that no two games are alike; tests give a
// fixed seed.
class UniformRandom final {
  public:
    explicit UniformRandom(uint32_t seed);
    // A generator whose starting state comes from the system's random source.
    static UniformRandom FromRandomSource();

    // The next draw: a multiple of 2^-24, so that every value is exact in a float and
    // 1.0 can never come out of rounding.
    float Next();

  private:
    std::mt19937 engine_;
};
