// The game window's own keys and events: F11 is caught before the game's keys, and the
// player going away is told apart from the window's own showing and switching.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/EventPump.h"
#include "toolkit/GameWindow.h"

namespace {

class Listener final : public GameWindowListener {
  public:
    void OnKeyDown(int16_t keyCode) override { keys.push_back(keyCode); }
    void OnCloseRequest() override {}
    void OnFullScreenKey() override { ++switches; }
    void OnPlayerAway() override { ++aways; }
    void OnPictureLost() override { ++losses; }

    std::vector<int16_t> keys;
    int switches = 0;
    int aways = 0;
    int losses = 0;
};

class GameWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_NE(window.Handle(), nullptr) << SDL_GetError();  // made, not shown
        EventPump::DispatchEvents(0);
    }
    void TearDown() override {
        window.Destroy();
        SDL_Quit();
    }

    void PushKey(SDL_Keycode key, uint8_t repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = window.Id();
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    void PushWindowEvents(const std::vector<uint8_t>& events) {
        for (uint8_t what : events) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.windowID = window.Id();
            event.window.event = what;
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        }
    }
    // One turn of the game's loop: the events, then the report of the player going away.
    void Turn() {
        EventPump::DispatchEvents(0);
        window.ReportPlayerAway();
    }

    Listener listener;
    GameWindow window{listener};
};

TEST_F(GameWindowTest, F11SwitchesOnceAndNeverReachesTheGame) {
    PushKey(SDLK_F11);
    PushKey(SDLK_F11, 1);  // held down
    PushKey(SDLK_F10);
    Turn();
    EXPECT_EQ(listener.switches, 1);
    EXPECT_EQ(listener.keys, (std::vector<int16_t>{121}));
}

TEST_F(GameWindowTest, GoingAwayIsReportedOnceTheQueueIsEmptyUnlessTheWindowCameBack) {
    struct Case {
        std::vector<uint8_t> events;
        int aways;
    };
    const std::vector<Case> cases{
        {{SDL_WINDOWEVENT_FOCUS_LOST}, 1},
        {{SDL_WINDOWEVENT_MINIMIZED}, 1},
        {{SDL_WINDOWEVENT_HIDDEN}, 1},
        {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST}, 1},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, 0},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, 0},
        {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, 0},
        {{SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}, 0},
    };
    for (const Case& c : cases) {
        listener.aways = 0;
        PushWindowEvents(c.events);
        Turn();
        Turn();
        EXPECT_EQ(listener.aways, c.aways) << "first event " << int{c.events.front()};
    }
}

TEST_F(GameWindowTest, AfterASwitchGoingAwayWaitsUntilTheWindowHasSettled) {
    PushKey(SDLK_F11);
    PushWindowEvents({SDL_WINDOWEVENT_FOCUS_LOST});
    Turn();
    EXPECT_EQ(listener.aways, 0) << "the switch itself may take the focus for a moment";
    PushWindowEvents({SDL_WINDOWEVENT_FOCUS_GAINED});
    Turn();
    SDL_Delay(GameWindow::kSettleMs + 50);
    Turn();
    EXPECT_EQ(listener.aways, 0) << "the focus came back";

    PushKey(SDLK_F11);
    PushWindowEvents({SDL_WINDOWEVENT_FOCUS_LOST});
    Turn();
    EXPECT_EQ(listener.aways, 0);
    SDL_Delay(GameWindow::kSettleMs + 50);
    Turn();
    EXPECT_EQ(listener.aways, 1) << "still away once the window has settled";
}

// Exposed (after being covered, unmapped or hidden) or resized, the window holds no
// picture worth keeping; the game paints it whole again. Other window events do not ask.
TEST_F(GameWindowTest, ExposedOrResizedAsksForTheWholePicture) {
    PushWindowEvents({SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SIZE_CHANGED,
                      SDL_WINDOWEVENT_ENTER});
    Turn();
    EXPECT_EQ(listener.losses, 2);
}

}  // namespace
