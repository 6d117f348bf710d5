#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/GameScreen.h"
#include "screens/GameScreenHost.h"
#include "tests/rules/ScriptedRandom.h"
#include "tests/support/ScriptedTrack.h"
#include "tests/support/SilentMusic.h"
#include "tests/support/TestProgramFolder.h"

// The game screen's surroundings for tests: a virtual clock that moves on one millisecond
// at every yield, scripted draws and second, a program folder of its own, silent music
// with scripted tracks, and a record of the window, the messages, the captions and the
// pointers. No window is made: the display works in memory.
class FakeGameScreenHost : public GameScreenHost {
  public:
    FakeGameScreenHost() { random.draws = {0.5f}; }

    uint32_t TickCount() override { return tick; }
    RandomSource& Random() override { return random; }
    // Runs the test's script for this turn, then moves the clock on; once it has passed
    // stopAt the player closes the window.
    void YieldEvents(GameScreen& screen, uint32_t wakeTick) override {
        lastWake = wakeTick;
        ++yields;
        if (onYield) {
            onYield(screen);
        }
        ++tick;
        if (tick > stopAt) {
            screen.CloseRequested();
        }
    }

    void ShowWindow() override { shown = true; }
    bool WindowShown() override { return shown; }
    void HideWindow() override { shown = false; }
    void DestroyWindow() override { ++destroyed; }
    WindowHandle Window() override { return nullptr; }
    void SetCaption(const std::string& caption) override { captions.push_back(caption); }
    void SetMousePointer(MousePointer pointer) override { pointers.push_back(pointer); }
    void MessageBox(const std::string& text) override { messages.push_back(text); }

    std::string ProgramFolder() override { return folder.Path(); }
    std::string JumpLogPath() override { return folder.File("testjump.txt").string(); }
    std::string BoardDumpPath() override { return folder.File("TEMP.TXT").string(); }

    std::unique_ptr<MusicPlayer> NewMusic() override {
        return std::make_unique<SilentMusic>(!musicFails);
    }
    std::unique_ptr<Track> NewTrack() override {
        ++tracksMade;
        return std::make_unique<ScriptedTrack>(musicLog, tracksMade != failingTrack);
    }
    int32_t& LastCaptionTime() override { return lastCaptionTime; }

    TestProgramFolder folder;
    ScriptedRandom random;
    uint32_t tick = 0;
    uint32_t stopAt = 0xFFFFFFFFu;  // the player closes the window once the clock passes it
    uint32_t lastWake = 0;          // the wake tick of the last yield
    int yields = 0;
    std::function<void(GameScreen&)> onYield;  // the test's script, run at every yield

    bool shown = false;
    int destroyed = 0;
    std::vector<std::string> captions;
    std::vector<MousePointer> pointers;
    std::vector<std::string> messages;
    int32_t lastCaptionTime = 0;

    bool musicFails = false;
    int failingTrack = 0;  // 1 to 6: that track does not load
    int tracksMade = 0;
    std::vector<std::string> musicLog;  // what the tracks did, in order
};
