// The game window's own events on the real host: the player going away pauses a running
// game as a pause key would; F11 never reaches the game.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SdlGameScreenHost.h"
#include "screens/GameScreen.h"
#include "system/TickCounter.h"
#include "tests/support/SdlTestSession.h"

namespace {

// Fields that are not set stay zero because the event is value-initialised.
SDL_Event WindowEvent(uint32_t windowId, uint8_t what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = what;
    return event;
}

// The state the game is put in before the events arrive.
enum class Before { Running, Paused, Over, NotStarted };

struct Case {
    const char* name;
    Before before;
    // A function of the window id, since that id only exists once each case has made its host.
    std::vector<SDL_Event> (*events)(uint32_t windowId);
    bool pausedAfter;
};

std::vector<SDL_Event> FocusLost(uint32_t id) {
    return {WindowEvent(id, SDL_WINDOWEVENT_FOCUS_LOST)};
}
std::vector<SDL_Event> Minimised(uint32_t id) {
    return {WindowEvent(id, SDL_WINDOWEVENT_MINIMIZED)};
}
std::vector<SDL_Event> Hidden(uint32_t id) {
    return {WindowEvent(id, SDL_WINDOWEVENT_HIDDEN)};
}
// Both events are queued before the host yields, and the case expects no pause, so the regained
// focus cancels the loss within one batch.
std::vector<SDL_Event> FocusLostAndBack(uint32_t id) {
    return {WindowEvent(id, SDL_WINDOWEVENT_FOCUS_LOST),
            WindowEvent(id, SDL_WINDOWEVENT_FOCUS_GAINED)};
}
std::vector<SDL_Event> HiddenAndShown(uint32_t id) {
    return {WindowEvent(id, SDL_WINDOWEVENT_HIDDEN), WindowEvent(id, SDL_WINDOWEVENT_SHOWN)};
}
std::vector<SDL_Event> F11(uint32_t id) {
    return {KeyEvent(id, SDLK_F11)};
}

// Each case makes a fresh host, screen and game, so no pause or event carries over from one case
// to the next.
TEST(PlayerAway, PausesARunningGameOnlyAndF11NeverPauses) {
    const std::vector<Case> cases{
        {"focus lost", Before::Running, FocusLost, true},
        {"minimised", Before::Running, Minimised, true},
        {"hidden", Before::Running, Hidden, true},
        {"focus lost and back in one go", Before::Running, FocusLostAndBack, false},
        {"hidden and shown in one go (a new frame)", Before::Running, HiddenAndShown, false},
        {"focus lost while paused", Before::Paused, FocusLost, true},
        {"focus lost after the game is over", Before::Over, FocusLost, false},
        {"focus lost before the game starts", Before::NotStarted, FocusLost, false},
        {"F11", Before::Running, F11, false},
        {"F11 while paused", Before::Paused, F11, true},
    };
    for (const Case& c : cases) {
        SdlGameScreenHost host;
        GameScreen screen(host);
        ASSERT_NE(host.Window(), nullptr);  // made, not shown: nothing settles
        Game& game = screen.SetupGame();
        if (c.before != Before::NotStarted) {
            game.Start(TickCount());
        }
        if (c.before == Before::Paused) {
            game.KeyDown(19);  // the Pause key
        }
        if (c.before == Before::Over) {
            // Sets the flag directly to reach the over state without playing a game to its end.
            game.Setup().gameOver = true;
        }
        // SDL_PushEvent returns 1 when the event was queued; none of the events is handled before
        // YieldEvents.
        for (SDL_Event event : c.events(host.WindowId())) {
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        }
        // The deadline is a tick value one second ahead, since TickCount counts milliseconds.
        host.YieldEvents(screen, TickCount() + 1000);
        EXPECT_EQ(screen.GetGame().State().paused, c.pausedAfter) << c.name;
        EXPECT_TRUE(host.FullScreen()) << c.name << ": no display, no switch";
    }
}

}  // namespace
