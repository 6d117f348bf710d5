// The drawing work of one game frame at its worst, next to a plain copy of one 800 x 600
// picture measured in the same run, and the time to present a frame.
//
//   bench_frame                     (SDL_VIDEODRIVER=dummy, or an X display for Present)
//
// BM_FrameDrawing reports ratio_to_copy: the best time of one frame's drawing divided by
// the best time of one plain 800 x 600 x 4-byte copy (best of timed batches, so that a
// busy machine does not skew the ratio).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/PlainCopy.h"
#include "bench/ProgramPictures.h"
#include "display/Display.h"
#include "display/DisplayWindow.h"
#include "display/Sprite.h"
#include "display/Surface.h"
#include "rules/Ball.h"

namespace {

constexpr int32_t kSlots = 151;

// The frame's surfaces and 151 lettered balls spread over the back buffer, drawn as the
// game screen draws a frame: the panel and every ball's place restored from the
// backdrop, every ball drawn at its next frame.
struct Scene {
    Display display;
    Surface backBuffer;
    Surface backdrop;
    std::vector<std::unique_ptr<Sprite>> pictures;
    std::vector<Ball> balls;

    bool Load() {
        if (!backBuffer.Create(display.Device(), 800, 600) ||
            !backdrop.Load(ProgramFile("blueyellow640.bmp"))) {
            return false;
        }
        backBuffer.CopyAt(0, 0, backdrop.Sdl(), backdrop.Bounds());
        for (int32_t slot = 0; slot < kSlots; ++slot) {
            auto picture = LoadBallSheet(slot);
            if (!picture) {
                return false;
            }
            Ball ball;
            ball.TakePicture();
            ball.x = 10 + (slot * 53) % 750;
            ball.y = 70 + (slot * 37) % 520;
            ball.SetFrame(slot % Ball::kFrames);
            pictures.push_back(std::move(picture));
            balls.push_back(ball);
        }
        return true;
    }

    void DrawFrame(int32_t score) {
        const SdlSurface& background = backdrop.Sdl();
        backBuffer.CopyAt(0, 0, background, Rect{0, 0, 400, 60});
        for (const Ball& ball : balls) {
            backBuffer.CopyAt(ball.x, ball.y, background,
                              Rect{ball.x, ball.y, ball.x + ball.width, ball.y + ball.height});
        }
        for (size_t slot = 0; slot < balls.size(); ++slot) {
            Ball& ball = balls[slot];
            ball.NextFrame();
            pictures[slot]->Draw(backBuffer, ball.x, ball.y, ball.frame);
        }
        DrawTexts(score);
    }

    void DrawTexts(int32_t score) {
        backBuffer.DrawText(0, 0, "SCORE:");
        backBuffer.DrawText(60, 0, std::to_string(score) + "  PAUSED");
        backBuffer.DrawText(0, 20, "WORDS:");
        backBuffer.DrawText(60, 20, std::to_string(score / 100));
    }
};

BENCHMARK(BM_PlainCopy);

bool LoadOrSkip(Scene& scene, benchmark::State& state) {
    if (scene.Load()) {
        return true;
    }
    state.SkipWithError("the pictures are missing: build the wt_pictures target first");
    return false;
}

void BM_FrameDrawing(benchmark::State& state) {
    Scene scene;
    if (!LoadOrSkip(scene, state)) {
        return;
    }
    int32_t score = 0;
    for (auto _ : state) {
        scene.DrawFrame(score++);
        benchmark::DoNotOptimize(scene.backBuffer.PixelAt(400, 300));
    }
    // The ratio compares best batches of both, measured back to back.
    const double copySeconds = PlainCopySeconds();
    const double frameSeconds = BestSeconds([] {}, [&] { scene.DrawFrame(score++); });
    state.counters["copy_us"] = copySeconds * 1e6;
    state.counters["best_frame_us"] = frameSeconds * 1e6;
    state.counters["ratio_to_copy"] = frameSeconds / copySeconds;
}
BENCHMARK(BM_FrameDrawing)->Unit(benchmark::kMicrosecond);

// The four panel texts alone, the part of the frame that depends on the font.
void BM_PanelTexts(benchmark::State& state) {
    Scene scene;
    if (!LoadOrSkip(scene, state)) {
        return;
    }
    int32_t score = 0;
    for (auto _ : state) {
        scene.DrawTexts(score++);
    }
}
BENCHMARK(BM_PanelTexts)->Unit(benchmark::kMicrosecond);

// Presenting in memory only: the copy into the primary surface.
void BM_PresentInMemory(benchmark::State& state) {
    Display display;
    Surface back;
    if (!display.Startup(nullptr, 800, 600, true) || !back.Create(display.Device(), 800, 600)) {
        state.SkipWithError("no display in memory");
        return;
    }
    for (auto _ : state) {
        display.Draw(back, back.Bounds());
    }
}
BENCHMARK(BM_PresentInMemory)->Unit(benchmark::kMicrosecond);

// Presenting on a real window, full screen: fill the texture, scale, show.
void BM_PresentWindow(benchmark::State& state) {
    DisplayWindow window("Wordtumbler", 800, 600);
    if (window.Handle() == nullptr) {
        state.SkipWithError(("no window: " + window.Error()).c_str());
        return;
    }
    Display display;
    Surface back;
    if (!display.Startup(window.Handle(), 800, 600, true) ||
        !back.Create(display.Device(), 800, 600)) {
        state.SkipWithError("the display did not start");
        return;
    }
    back.Fill(0x00336699);
    for (auto _ : state) {
        display.Draw(back, back.Bounds());
        window.CloseRequested();
    }
    display.Shutdown();
}
BENCHMARK(BM_PresentWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
