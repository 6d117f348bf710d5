/*
 * Turns an SDL key into a Windows virtual key code, trying three ways in a fixed order: the table
 * of named keys, then contiguous keycode ranges, then the physical scancode for letters and
 * digits. The first way that gives a code wins, and anything still unmatched becomes kUnknown.
 */
#include "toolkit/KeyCodes.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "rules/Keys.h"

namespace KeyCodes {

namespace {

// Keys with a code of their own (left and right Shift, Control and Alt share one).
constexpr std::pair<SDL_Keycode, int16_t> kNamedKeys[] = {
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_CLEAR, 12},
    {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},
    {SDLK_RALT, 18},
    {SDLK_MODE, 18},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, Keys::kEscape},
    {SDLK_SPACE, 32},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, Keys::kLeft},
    {SDLK_UP, 38},
    {SDLK_RIGHT, Keys::kRight},
    {SDLK_DOWN, Keys::kDown},
    {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},
    {SDLK_HELP, 47},
    {SDLK_LGUI, 91},
    {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DECIMAL, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

// A linear search in table order. Several SDL keys may share one code, as both Enter keys give 13.
std::optional<int16_t> NamedKey(SDL_Keycode key) {
    for (const auto& [named, code] : kNamedKeys) {
        if (named == key) {
            return code;
        }
    }
    return std::nullopt;
}

// Letters, digits, the number pad's digits and the function keys: ranges of codes.
std::optional<int16_t> RangeKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // SDL letter keycodes are the lowercase ASCII letters, so the offset carries over to
        // uppercase: SDLK_c is 2 past SDLK_a, which gives 'C', 67.
        return static_cast<int16_t>('A' + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<int16_t>('0' + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // F1 to F12 become 112 to 123, so F5 gives 116. F13 to F24 continue from 124.
        return static_cast<int16_t>(112 + (key - SDLK_F1));
    }
    if (key >= SDLK_F13 && key <= SDLK_F24) {
        return static_cast<int16_t>(124 + (key - SDLK_F13));
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        // KP_1 to KP_9 become 97 to 105. KP_0 is tested on its own because SDL numbers it after
        // KP_9, not before KP_1.
        return static_cast<int16_t>(97 + (key - SDLK_KP_1));
    }
    if (key == SDLK_KP_0) {
        return 96;
    }
    return std::nullopt;
}

// A layout whose letter keys give no Latin key code still has the key's position.
std::optional<int16_t> ScancodeKey(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<int16_t>('A' + (scancode - SDL_SCANCODE_A));
    }
    // SDL scancodes run 1 to 9 and then 0, so 0 is matched separately below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<int16_t>('1' + (scancode - SDL_SCANCODE_1));
    }
    if (scancode == SDL_SCANCODE_0) {
        return '0';
    }
    return std::nullopt;
}

}  // namespace

int16_t VirtualKeyCode(int32_t sdlKey, int32_t sdlScancode) {
    auto key = static_cast<SDL_Keycode>(sdlKey);
    if (auto code = NamedKey(key)) {
        return *code;
    }
    if (auto code = RangeKey(key)) {
        return *code;
    }
    // Reached only when the keycode matched nothing. On a Cyrillic layout, for example, the key in
    // the A position still gives 'A' through its scancode.
    if (auto code = ScancodeKey(static_cast<SDL_Scancode>(sdlScancode))) {
        return *code;
    }
    // Any key that none of the three ways recognises becomes 255, which callers still treat as a
    // key press.
    return kUnknown;
}

}  // namespace KeyCodes
