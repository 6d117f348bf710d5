#pragma once

// The game's own pictures for the frame benchmarks, from the built program's folder.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "display/Sprite.h"
#include "rules/Ball.h"

inline std::string ProgramFile(const std::string& name) {
    return (std::filesystem::path(WT_PROGRAM_DIR) / name).string();
}

// The lettered ball sheet for slot: a to z, then a again. Null when it cannot be loaded.
inline std::unique_ptr<Sprite> LoadBallSheet(int32_t slot) {
    auto picture = std::make_unique<Sprite>();
    const std::string sheet = std::string(1, static_cast<char>('a' + slot % 26)) + " animated.bmp";
    constexpr int32_t kSheetColumns = 9;
    if (!picture->Load(ProgramFile(sheet), Ball::kSize, Ball::kSize, kSheetColumns,
                       Ball::kFrames)) {
        return nullptr;
    }
    return picture;
}
