/*
 * Stands in for the game host: each query returns a public field the test sets beforehand, and
 * each action is recorded into a public field the test reads afterwards. YieldEvents runs the
 * test's callback with the form, then moves the clock on by one tick, so a loop waiting on
 * TickCount makes progress. Music comes from the simulator's silent performance and sequences from
 * ScriptedSequence, which only records its path and how often it was played.
 */
#pragma once

// A game host for tests: a clock the test sets, scripted draws, recorded messages and
// captions, no window and no sound. Tests override what they need.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/FormMain.h"
#include "game/GameHost.h"
#include "music/Track.h"
#include "music/MusicPlayer.h"
#include "tools/sim/SimMusic.h"

// A performance that opens nothing: the simulator's own.
using SilentMusic = SilentPerformance;

// A piece that loads from any name and plays until the test says it stopped.
class ScriptedSequence : public Track {
public:
    // Any non-empty path loads; the empty path is the only way to make a sequence fail.
    bool Load(MusicPlayer&, const std::string& path) override {
        file = path;
        return !path.empty();
    }
    // Each call is counted, so a test can tell one start from a restart; playing stays true until
    // Stop.
    void Play() override {
        ++plays;
        playing = true;
    }
    bool Playing() const override { return playing; }
    void Stop() override { playing = false; }

    std::string file;
    int plays = 0;
    bool playing = false;
};

class FakeGameHost : public GameHost {
public:
    uint32_t TickCount() override { return tick; }
    int SecondOfMinute() override { return second; }
    // With no draws scripted every draw is 0.0f. Otherwise the draws repeat in order: with draws
    // {0.2, 0.7} the calls give 0.2, 0.7, 0.2, and so on, because nextDraw keeps counting and the
    // modulo wraps it.
    float Rnd() override {
        if (draws.empty()) {
            return 0.0f;
        }
        float value = draws[nextDraw % draws.size()];
        ++nextDraw;
        return value;
    }
    // The script sees the clock before this yield's step, and each yield moves it on exactly one
    // tick, whatever wakeTick asks for.
    void YieldEvents(FormMain& form, uint32_t wakeTick) override {
        lastWake = wakeTick;
        if (onYield) {
            onYield(form);
        }
        ++tick;
    }
    void ShowWindow() override { shown = true; }
    void HideWindow() override { shown = false; }
    void DestroyWindow() override { ++destroyed; }
    // No window exists, so the handle is null.
    WindowHandle Window() override { return nullptr; }
    void SetCaption(const std::string& caption) override { captions.push_back(caption); }
    void SetMousePointer(MousePointer pointer) override { pointers.push_back(pointer); }
    void MessageBox(const std::string& text) override { messages.push_back(text); }
    std::string ProgramFolder() override { return folder; }
    std::string JumpLogPath() override { return folder + "/testjump.txt"; }
    std::string BoardDumpPath() override { return folder + "/TEMP.TXT"; }
    std::unique_ptr<MusicPlayer> NewMusic() override { return std::make_unique<SilentMusic>(); }
    std::unique_ptr<Track> NewSequence() override {
        return std::make_unique<ScriptedSequence>();
    }
    void CommitScore(int32_t score) override { committed.push_back(score); }
    void ShowTitleMenu() override { ++menusShown; }

    uint32_t tick = 0;
    int second = 0;
    std::vector<float> draws;
    // Index of the next draw, taken modulo the list's size; setting it back to 0 replays the draws
    // from the start.
    size_t nextDraw = 0;
    uint32_t lastWake = 0;
    // May be empty; then a yield only records the wake tick and moves the clock.
    std::function<void(FormMain&)> onYield;
    bool shown = false;
    int destroyed = 0;
    std::vector<std::string> captions;
    std::vector<MousePointer> pointers;
    std::vector<std::string> messages;
    std::string folder = ".";
    std::vector<int32_t> committed;
    int menusShown = 0;
};
