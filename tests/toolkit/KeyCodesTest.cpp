/*
 * Checks KeyCodes::VirtualKeyCode, which turns an SDL key and scan code into the int16 code the
 * game reads. A parameterized table pairs each key with its expected code and names each generated
 * test after the row. A second test checks that keys with no row still get a code that is nonzero
 * and not Keys' Escape, Left, Right or Down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "rules/Keys.h"
#include "toolkit/KeyCodes.h"

namespace {

// One table row: the test's name, the SDL key and scan code passed in, and the code expected back.
struct KeyCase {
    const char* name;
    SDL_Keycode key;
    SDL_Scancode scancode;
    int16_t code;
};

class KeyCodeTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodeTable, MapsSdlKeyToVirtualKeyCode) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(KeyCodes::VirtualKeyCode(c.key, c.scancode), c.code) << SDL_GetKeyName(c.key);
}

// The last argument turns each row's name into its test name, so names must be unique and made
// only of letters, digits and underscores, as googletest requires. Left and right Shift both give
// 16, Return and keypad Enter both give 13, and the Cyrillic row maps a key outside the Latin
// letters by its scan code A to 65.
INSTANTIATE_TEST_SUITE_P(
    GameKeys, KeyCodeTable,
    ::testing::Values(
        KeyCase{"ESCAPE", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        KeyCase{"LEFT", SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        KeyCase{"UP", SDLK_UP, SDL_SCANCODE_UP, 38},
        KeyCase{"RIGHT", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        KeyCase{"DOWN", SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        KeyCase{"RETURN", SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        KeyCase{"KP_ENTER", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        KeyCase{"SPACE", SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        KeyCase{"BACKSPACE", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        KeyCase{"TAB", SDLK_TAB, SDL_SCANCODE_TAB, 9},
        KeyCase{"LSHIFT", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        KeyCase{"RSHIFT", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        KeyCase{"LCTRL", SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
        KeyCase{"RCTRL", SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        KeyCase{"LALT", SDLK_LALT, SDL_SCANCODE_LALT, 18}, KeyCase{"a", SDLK_a, SDL_SCANCODE_A, 65},
        KeyCase{"p", SDLK_p, SDL_SCANCODE_P, 80}, KeyCase{"z", SDLK_z, SDL_SCANCODE_Z, 90},
        KeyCase{"Digit0", SDLK_0, SDL_SCANCODE_0, 48},
        KeyCase{"Digit9", SDLK_9, SDL_SCANCODE_9, 57}, KeyCase{"F1", SDLK_F1, SDL_SCANCODE_F1, 112},
        KeyCase{"F12", SDLK_F12, SDL_SCANCODE_F12, 123},
        KeyCase{"KP_0", SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
        KeyCase{"KP_9", SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
        KeyCase{"DELETE", SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        KeyCase{"COMMA", SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
        // A letter key of a Cyrillic layout: known by its position.
        KeyCase{"CyrillicEf", 0x0444, SDL_SCANCODE_A, 65}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

TEST(KeyCodes, UnknownKeysStillPressAKeyThatPauses) {
    // Any code but Escape and the three steering arrows pauses the game, so a key with
    // no code of its own must still arrive with some other non-zero code.
    for (SDL_Keycode key : {SDLK_AUDIOPLAY, SDLK_VOLUMEUP, SDLK_BRIGHTNESSDOWN, SDLK_UNKNOWN}) {
        // With an unknown scan code, neither the key nor its position has a mapping; SDLK_UNKNOWN
        // covers the case where the key is unknown too.
        int16_t code = KeyCodes::VirtualKeyCode(key, SDL_SCANCODE_UNKNOWN);
        EXPECT_NE(code, 0) << key;
        EXPECT_NE(code, Keys::kEscape);
        EXPECT_NE(code, Keys::kLeft);
        EXPECT_NE(code, Keys::kRight);
        EXPECT_NE(code, Keys::kDown);
    }
}

}  // namespace
