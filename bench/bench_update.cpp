// One frame of the game (Game_Update) with a board full of balls and with a few, on the
// in-memory display: the rules, the restores, the sprite draws, the panel and the present.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/FormMain.h"
#include "game/GameHost.h"
#include "display/Sprite.h"
#include "tools/sim/SimMusic.h"

namespace {

// Starts the game in the program folder and stops the loop after its first turn.
class BenchHost final : public GameHost {
  public:
    uint32_t TickCount() override { return 0; }
    int SecondOfMinute() override { return 0; }
    float Rnd() override {
        draw_ = draw_ * 0.618034f + 0.1f;
        draw_ -= static_cast<float>(static_cast<int>(draw_));
        return draw_;
    }
    void YieldEvents(FormMain& form, uint32_t) override { form.Running = false; }
    void ShowWindow() override {}
    void HideWindow() override {}
    void DestroyWindow() override {}
    WindowHandle Window() override { return nullptr; }
    void SetCaption(const std::string&) override {}
    void SetMousePointer(MousePointer) override {}
    void MessageBox(const std::string& text) override { messages += text; }
    std::string ProgramFolder() override { return WT_PROGRAM_DIR; }
    std::string JumpLogPath() override { return "testjump.txt"; }
    std::string BoardDumpPath() override { return "TEMP.TXT"; }
    std::unique_ptr<MusicPlayer> NewMusic() override {
        return std::make_unique<SilentPerformance>();
    }
    std::unique_ptr<Track> NewSequence() override {
        return std::make_unique<EndlessTrack>();
    }
    void CommitScore(int32_t) override {}
    void ShowTitleMenu() override {}

    std::string messages;

  private:
    float draw_ = 0.3f;
};

// Balls spread over the lane, the board and the word display, most of them moving.
void PlaceBalls(FormMain& form, int count) {
    for (int i = 0; i < count; ++i) {
        if (form.BallQueue.back() != -1) {
            // The queue holds 101 balls; the rest are balls that have already landed.
            form.BallQueue.fill(-1);
            form.BallQueue[0] = 0;
        }
        form.SpawnBall("", 0, 0);
        Sprite& ball = *form.Balls[i];
        ball.x(40 + (i * 37) % 700);
        ball.Y(80 + (i * 53) % 480);
        ball.SpeedX(i % 3 == 0 ? 3 : 0);
        ball.SpeedY(i % 2 == 0 ? 2 : 0);
    }
}

void BM_GameUpdate(benchmark::State& state) {
    BenchHost host;
    FormMain form(host);
    form.Load();
    if (!host.messages.empty()) {
        state.SkipWithError(host.messages.c_str());
        return;
    }
    PlaceBalls(form, static_cast<int>(state.range(0)));
    int32_t ms = 1;
    for (auto _ : state) {
        // Keep the balls in play: put them back where they started every 200 frames.
        if (ms % 5200 == 1) {
            form.Board = {};
            for (int i = 0; i <= form.LastBall; ++i) {
                form.Balls[i]->x(40 + (i * 37) % 700);
                form.Balls[i]->Y(80 + (i * 53) % 480);
                form.Balls[i]->SpeedY(i % 2 == 0 ? 2 : 0);
            }
        }
        form.Game_Update(ms);
        ms += 26;
    }
    state.counters["balls"] = static_cast<double>(form.LastBall + 1);
}

BENCHMARK(BM_GameUpdate)->Arg(10)->Arg(151)->Unit(benchmark::kMicrosecond);

}  // namespace
