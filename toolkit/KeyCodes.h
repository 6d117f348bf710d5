#pragma once

#include <cstdint>

// The game numbers its keys by the Windows virtual key codes (rules/Keys.h names the ones
// the game tells apart):
// 8 Backspace, 9 Tab, 13 Enter, 16 Shift, 17 Control, 18 Alt, 27 Escape, 32 space,
// 37 to 40 the arrows (left, up, right, down), 48 to 57 the digits, 65 to 90 the
// letters, 112 to 123 F1 to F12, and so on.
namespace KeyCodes {

// A key that has no code of its own: still a key press (it pauses the game).
constexpr int16_t kUnknown = 255;

// The virtual key code of an SDL key (SDL_Keycode, with its SDL_Scancode for keys whose
// key code says nothing, such as letters of a non-Latin keyboard layout). Never 0.
int16_t VirtualKeyCode(int32_t sdlKey, int32_t sdlScancode);

}  // namespace KeyCodes
