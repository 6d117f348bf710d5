/*
 * Tests how queued SDL events reach a GameWindowListener through WaitForEventsUntil and
 * EventPump::DispatchEvents, using SDL's dummy video driver so no screen is needed. Before each
 * test the fixture starts SDL, shows the window and handles its start-up events. Tests then push
 * synthetic key and window events addressed to a window id and check what the listener records:
 * virtual key codes, repeats counted as presses, and close or quit requests before and after the
 * window is destroyed. TickReached is checked on its own at the 32-bit wrap.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "system/TickCounter.h"
#include "toolkit/EventPump.h"
#include "toolkit/EventWait.h"
#include "toolkit/GameWindow.h"

namespace {

// Records every key code and counts close requests; the other notifications are ignored.
class RecordingListener : public GameWindowListener {
  public:
    void OnKeyDown(int16_t keyCode) override { keys.push_back(keyCode); }
    void OnCloseRequest() override { ++closeRequests; }
    void OnFullScreenKey() override {}
    void OnPlayerAway() override {}
    void OnPictureLost() override {}

    std::vector<int16_t> keys;
    int closeRequests = 0;
};

class GameWindowEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_NE(window.Handle(), nullptr) << SDL_GetError();
        window.Show();
        EventPump::DispatchEvents(0);  // the window's own start-up events
    }
    void TearDown() override {
        window.Destroy();
        SDL_Quit();
    }

    // The window id is a parameter so that a test can address a window that does not exist, as the
    // window.Id() + 1000 case does.
    void PushKey(SDL_Keycode key, SDL_Scancode scancode, uint16_t mod, uint8_t repeat,
                 uint32_t windowId) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = windowId;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    void PushWindowEvent(uint8_t what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window.Id();
        event.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    RecordingListener listener;
    // Declared after listener, so it is built after it and destroyed before it, and it never holds
    // a listener that is already gone.
    GameWindow window{listener};
};

TEST_F(GameWindowEvents, PendingKeyIsHandledAtOnceWithoutWaitingForTheWakeTick) {
    PushKey(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, 0, window.Id());
    uint32_t before = TickCount();
    WaitForEventsUntil(before + 5000);
    // The deadline is 5000 ms away, so returning within 1000 ms shows the pending key ended the
    // wait.
    EXPECT_LT(TickCount() - before, 1000u);
    ASSERT_EQ(listener.keys.size(), 1u);
    // A shifted a still arrives as 65, so the modifier does not change the code.
    EXPECT_EQ(listener.keys[0], 65);
}

TEST_F(GameWindowEvents, RepeatsArriveAsPressesAndOtherWindowsKeysDoNot) {
    PushKey(SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, 0, window.Id());
    PushKey(SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, 1, window.Id());
    PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, 0, window.Id() + 1000);
    PushKey(SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL, 0, window.Id());
    WaitForEventsUntil(TickCount() + 5000);
    // Both RIGHT presses give 39, including the repeat. Escape is dropped because its id names no
    // window here, and left Control gives 17.
    std::vector<int16_t> expected{39, 39, 17};
    EXPECT_EQ(listener.keys, expected);
}

TEST_F(GameWindowEvents, CloseAndQuitRequestsReachTheListenerFromAnyLoop) {
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EventPump::DispatchEvents(0);  // an ordinary event loop, not the game's yield
    EXPECT_EQ(listener.closeRequests, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EventPump::DispatchEvents(0);
    EXPECT_EQ(listener.closeRequests, 2);

    // Once the window is gone, the quit request belongs to whoever had it before.
    window.Destroy();
    // No window now takes quit requests, so the one pushed next leaves the count at 2.
    EXPECT_EQ(EventPump::CurrentFallback(), nullptr);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EventPump::DispatchEvents(0);
    EXPECT_EQ(listener.closeRequests, 2);
}

TEST(TickCounter, ReachedHoldsAcrossTheWrapAround) {
    EXPECT_TRUE(TickReached(10, 10));
    EXPECT_TRUE(TickReached(11, 10));
    EXPECT_FALSE(TickReached(9, 10));
    // 5 comes 21 ticks after 0xFFFFFFF0 once the counter wraps, so it counts as reached; the
    // reverse pair is 21 ticks early.
    EXPECT_TRUE(TickReached(5, 0xFFFFFFF0u));
    EXPECT_FALSE(TickReached(0xFFFFFFF0u, 5));
}

}  // namespace
