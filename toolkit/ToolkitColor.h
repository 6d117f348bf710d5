#pragma once

#include <cstdint>

// Colours in window layouts are 0x00BBGGRR values: blue in the high byte, red in the low
// one (0x00FF0000 is pure blue, 0x0000FFFF yellow).
struct ToolkitColor {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;

    static constexpr ToolkitColor FromBgr(uint32_t bgr) {
        return {static_cast<uint8_t>(bgr & 0xFF), static_cast<uint8_t>((bgr >> 8) & 0xFF),
                static_cast<uint8_t>((bgr >> 16) & 0xFF)};
    }
    bool operator==(const ToolkitColor&) const = default;
};

namespace Colors {
inline constexpr uint32_t kBlue = 0x00FF0000;
inline constexpr uint32_t kWhite = 0x00FFFFFF;
inline constexpr uint32_t kYellow = 0x0000FFFF;
inline constexpr uint32_t kBlack = 0x00000000;
inline constexpr uint32_t kButtonFace = 0x00F0F0F0;
inline constexpr uint32_t kButtonShadow = 0x00A0A0A0;
inline constexpr uint32_t kButtonDarkShadow = 0x00696969;
}  // namespace Colors
