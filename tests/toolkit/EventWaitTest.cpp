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

class RecordingListener : public GameWindowListener {
  public:
    void OnKeyDown(int16_t keyCode) override { keys.push_back(keyCode); }
    void OnCloseRequest() override { ++closeRequests; }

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
        EventPump::DoEvents(0);  // the window's own start-up events
    }
    void TearDown() override {
        window.Destroy();
        SDL_Quit();
    }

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
    GameWindow window{listener};
};

TEST_F(GameWindowEvents, PendingKeyIsHandledAtOnceWithoutWaitingForTheWakeTick) {
    PushKey(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, 0, window.Id());
    uint32_t before = TickCount();
    WaitForEventsUntil(before + 5000);
    EXPECT_LT(TickCount() - before, 1000u);
    ASSERT_EQ(listener.keys.size(), 1u);
    EXPECT_EQ(listener.keys[0], 65);
}

TEST_F(GameWindowEvents, RepeatsArriveAsPressesAndOtherWindowsKeysDoNot) {
    PushKey(SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, 0, window.Id());
    PushKey(SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, 1, window.Id());
    PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, 0, window.Id() + 1000);
    PushKey(SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL, 0, window.Id());
    WaitForEventsUntil(TickCount() + 5000);
    std::vector<int16_t> expected{39, 39, 17};
    EXPECT_EQ(listener.keys, expected);
}

TEST_F(GameWindowEvents, CloseAndQuitRequestsReachTheListenerFromAnyLoop) {
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EventPump::DoEvents(0);  // an ordinary event loop, not the game's yield
    EXPECT_EQ(listener.closeRequests, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EventPump::DoEvents(0);
    EXPECT_EQ(listener.closeRequests, 2);

    // Once the window is gone, the quit request belongs to whoever had it before.
    window.Destroy();
    EXPECT_EQ(EventPump::CurrentFallback(), nullptr);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EventPump::DoEvents(0);
    EXPECT_EQ(listener.closeRequests, 2);
}

TEST_F(GameWindowEvents, IdleWaitEndsWhenTheWakeTickIsReachedNeverBefore) {
    // The loop acts in the first turn whose time has come; it must neither return
    // early (a wasted turn) nor late (a late frame). A loaded machine delays a few
    // wake-ups by tens of milliseconds whatever the wait does, so lateness is judged on
    // the median.
    constexpr int kWaits = 30;
    std::vector<uint32_t> lateness;
    for (int i = 0; i < kWaits; ++i) {
        uint32_t wake = TickCount() + 5 + static_cast<uint32_t>(i % 7);
        WaitForEventsUntil(wake);
        uint32_t now = TickCount();
        ASSERT_TRUE(TickReached(now, wake)) << "returned " << wake - now << " ms early";
        lateness.push_back(now - wake);
    }
    std::sort(lateness.begin(), lateness.end());
    EXPECT_LE(lateness[kWaits / 2], 1u);
}

TEST_F(GameWindowEvents, WaitingForFramesUsesLittleProcessorTime) {
    // A game's loop: a frame every 25 ms for one second, nothing pressed. A waiting
    // loop that spins uses the whole second; SDL's dummy video driver itself wakes every
    // millisecond to look for events, which costs a few hundredths on a busy machine.
    std::clock_t cpuBefore = std::clock();
    uint32_t start = TickCount();
    for (uint32_t wake = start + 25; !TickReached(TickCount(), start + 1000); wake += 25) {
        WaitForEventsUntil(wake);
    }
    double cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_LT(cpuSeconds, 0.25);
}

TEST(TickCounter, ReachedHoldsAcrossTheWrapAround) {
    EXPECT_TRUE(TickReached(10, 10));
    EXPECT_TRUE(TickReached(11, 10));
    EXPECT_FALSE(TickReached(9, 10));
    EXPECT_TRUE(TickReached(5, 0xFFFFFFF0u));
    EXPECT_FALSE(TickReached(0xFFFFFFF0u, 5));
}

}  // namespace
