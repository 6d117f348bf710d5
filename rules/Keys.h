#pragma once

#include <cstdint>

// The keys the game tells apart, numbered by the Windows virtual key codes (the numbers
// the simulator's key scripts use). Every other key pauses and resumes.
namespace Keys {

inline constexpr int16_t kEscape = 27;
inline constexpr int16_t kLeft = 37;
inline constexpr int16_t kRight = 39;
inline constexpr int16_t kDown = 40;

}  // namespace Keys
