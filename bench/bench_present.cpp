// Presenting one frame to a real window, full screen on the desktop so that the 800 x 600
// picture is scaled the way players see it: the whole picture again (Repaint), and only
// the places that changed (Draw with the places drawn) for a typical frame of ten balls
// and for the worst frame of 151, each on the software path and on the hardware path.
//
//   xvfb-run -s "-screen 0 1280x1024x24" build/bench/bench_present   (a real X display)
//   SDL_VIDEODRIVER=dummy build/bench/bench_present                  (the scaling alone)
//
// Every presenting benchmark reports ratio_to_copy: the best time to present one frame
// divided by the best time of one plain 800 x 600 x 4-byte copy (best of timed batches,
// so that a busy machine does not skew the ratio). Only the presenting is timed; drawing
// the next frame into the back buffer is bench_frame's. The hardware path is skipped
// where no renderer can be made (the dummy driver); under Xvfb it draws with Mesa's
// processor renderer, not a graphics card.
#include <SDL.h>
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
#include "display/PresentPath.h"
#include "display/Sprite.h"
#include "display/Surface.h"
#include "rules/Ball.h"
#include "rules/Geometry.h"

namespace {

constexpr int32_t kTypicalBalls = 10;
constexpr int32_t kAllBalls = 151;

BENCHMARK(BM_PlainCopy);

// A full-screen window showing the game's picture: the backdrop, the score panel and
// lettered balls that move a few pixels a frame, bouncing off the edges, and turn to
// their next picture. Each frame is drawn as the game screen draws it: the panel and
// every ball's old place restored from the backdrop, every ball drawn at its new place,
// and each place noted for the display.
class Scene final {
  public:
    explicit Scene(int32_t ballCount) : window_("Wordtumbler", 800, 600), ballCount_(ballCount) {}
    ~Scene() { display_.Shutdown(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // False, with the benchmark skipped and the reason given, when the window, the display
    // on the path asked for, or the pictures cannot be had.
    bool Start(PresentPath path, benchmark::State& state) {
        if (window_.Handle() == nullptr) {
            state.SkipWithError(("no window: " + window_.Error()).c_str());
            return false;
        }
        if (!display_.Startup(window_.Handle(), 800, 600, true, path) ||
            !backBuffer_.Create(display_.Device(), 800, 600)) {
            state.SkipWithError("the display did not start");
            return false;
        }
        if (display_.Path() != path) {
            state.SkipWithError("this path cannot be made here");
            return false;
        }
        if (!Load()) {
            state.SkipWithError("the pictures are missing: build the wt_pictures target first");
            return false;
        }
        // The first picture is shown whole; from then on only changes are.
        backBuffer_.CopyAt(0, 0, backdrop_.Sdl(), backdrop_.Bounds());
        DrawBalls();
        DrawPanel();
        display_.Draw(backBuffer_, backBuffer_.Bounds());
        PumpEvents();
        return true;
    }

    void DrawNextFrame() {
        drawn_.clear();
        Restore(Rect{Geometry::kPanelLeft, Geometry::kPanelTop, Geometry::kPanelRight,
                     Geometry::kPanelBottom});
        for (const Ball& ball : balls_) {
            Restore(Rect{ball.x, ball.y, ball.x + ball.width, ball.y + ball.height});
        }
        for (Ball& ball : balls_) {
            Move(ball);
            ball.NextFrame();
        }
        DrawBalls();
        DrawPanel();
    }

    void ShowChanges() {
        display_.Draw(backBuffer_, backBuffer_.Bounds(), drawn_);
        for (const Rect& area : display_.LastChanges()) {
            changedPixels_ +=
                static_cast<int64_t>(area.Right - area.Left) * (area.Bottom - area.Top);
        }
        ++framesShown_;
    }
    void ShowWhole() { display_.Repaint(); }

    // The window system's events are handled between frames, as the game's loop does.
    void PumpEvents() { window_.CloseRequested(); }

    // The window's size, and for frames shown by their changes the mean number of picture
    // pixels found changed in one.
    void Report(benchmark::State& state) const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.Handle(), &width, &height);
        state.counters["screen_width"] = width;
        state.counters["screen_height"] = height;
        if (framesShown_ > 0) {
            state.counters["changed_px"] =
                static_cast<double>(changedPixels_) / static_cast<double>(framesShown_);
        }
    }

  private:
    bool Load() {
        if (!backdrop_.Load(ProgramFile("blueyellow640.bmp"))) {
            return false;
        }
        for (int32_t slot = 0; slot < ballCount_; ++slot) {
            auto picture = LoadBallSheet(slot);
            if (!picture) {
                return false;
            }
            Ball ball;
            ball.TakePicture();
            ball.x = 10 + (slot * 53) % 740;
            ball.y = Geometry::kPanelBottom + 10 + (slot * 37) % 480;
            ball.speedX = (slot % 2 == 0 ? 1 : -1) * (1 + slot % 3);
            ball.speedY = (slot % 3 == 0 ? -1 : 1) * (1 + slot % 4);
            ball.SetFrame(slot % Ball::kFrames);
            pictures_.push_back(std::move(picture));
            balls_.push_back(ball);
        }
        return true;
    }

    // A few pixels on, turning back at the edges of the picture and at the panel.
    static void Move(Ball& ball) {
        if (ball.x + ball.speedX < 0 || ball.x + ball.speedX + ball.width > 800) {
            ball.speedX = -ball.speedX;
        }
        if (ball.y + ball.speedY < Geometry::kPanelBottom ||
            ball.y + ball.speedY + ball.height > 600) {
            ball.speedY = -ball.speedY;
        }
        ball.x += ball.speedX;
        ball.y += ball.speedY;
    }

    void Restore(const Rect& place) {
        backBuffer_.CopyAt(place.Left, place.Top, backdrop_.Sdl(), place);
        drawn_.push_back(place);
    }

    void DrawBalls() {
        for (size_t slot = 0; slot < balls_.size(); ++slot) {
            const Ball& ball = balls_[slot];
            pictures_[slot]->Draw(backBuffer_, ball.x, ball.y, ball.frame);
            drawn_.push_back(Rect{ball.x, ball.y, ball.x + ball.width, ball.y + ball.height});
        }
    }

    // The panel as a running game shows it, the same every frame: compared, not changed.
    void DrawPanel() {
        drawn_.push_back(backBuffer_.DrawText(0, 0, "SCORE:"));
        drawn_.push_back(backBuffer_.DrawText(60, 0, "1250"));
        drawn_.push_back(backBuffer_.DrawText(0, 20, "WORDS:"));
        drawn_.push_back(backBuffer_.DrawText(60, 20, "12"));
    }

    DisplayWindow window_;
    Display display_;
    Surface backBuffer_;
    Surface backdrop_;
    std::vector<std::unique_ptr<Sprite>> pictures_;
    std::vector<Ball> balls_;
    std::vector<Rect> drawn_;
    int32_t ballCount_;
    int64_t changedPixels_ = 0;
    int64_t framesShown_ = 0;
};

// Only the presenting is timed (manual time): each frame is drawn before its clock starts.
template <typename Prepare, typename Present>
void TimePresenting(benchmark::State& state, Scene& scene, Prepare&& prepare, Present&& present) {
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        present();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
    }
    // The ratio compares best batches of both, measured back to back.
    const double copySeconds = PlainCopySeconds();
    const double presentSeconds = BestSeconds(prepare, present);
    state.counters["copy_us"] = copySeconds * 1e6;
    state.counters["best_present_us"] = presentSeconds * 1e6;
    state.counters["ratio_to_copy"] = presentSeconds / copySeconds;
    scene.Report(state);
}

// The whole picture scaled and sent again.
void BM_Repaint(benchmark::State& state, PresentPath path) {
    Scene scene(kTypicalBalls);
    if (!scene.Start(path, state)) {
        return;
    }
    TimePresenting(
        state, scene, [&] { scene.PumpEvents(); }, [&] { scene.ShowWhole(); });
}
BENCHMARK_CAPTURE(BM_Repaint, software, PresentPath::Software)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Repaint, hardware, PresentPath::Hardware)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One frame of moving balls: the places drawn compared, what changed scaled and sent.
void BM_ChangedOnly(benchmark::State& state, PresentPath path, int32_t ballCount) {
    Scene scene(ballCount);
    if (!scene.Start(path, state)) {
        return;
    }
    TimePresenting(
        state, scene,
        [&] {
            scene.PumpEvents();
            scene.DrawNextFrame();
        },
        [&] { scene.ShowChanges(); });
}
BENCHMARK_CAPTURE(BM_ChangedOnly, typical_software, PresentPath::Software, kTypicalBalls)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChangedOnly, worst_software, PresentPath::Software, kAllBalls)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChangedOnly, typical_hardware, PresentPath::Hardware, kTypicalBalls)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChangedOnly, worst_hardware, PresentPath::Hardware, kAllBalls)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
