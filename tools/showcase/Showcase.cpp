/*
 * Loads the backdrop and twelve ball sheets, then builds each picture by repairing a kept back
 * buffer. It restores only the rectangles that change, then moves and draws the balls, writes the
 * score panel and presents. Load must succeed before Step, because Step uses backBuffer_,
 * backdrop_ and every ball's sprite.
 */
#include "Showcase.h"

#include <filesystem>

#include "display/Display.h"
#include "display/Sprite.h"
#include "display/Surface.h"

namespace {

// Twelve letters, one per ball, in the order of balls_.
constexpr char kLetters[] = "WORDTUMBLERS";
constexpr int32_t kLaneY = 80;
constexpr int32_t kBoardLeft = 470;
constexpr int32_t kBottom = 560;

std::string Path(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

Showcase::Showcase(Display& display) : display_(display) {}

Showcase::~Showcase() = default;

bool Showcase::Load(const std::string& folder) {
    backBuffer_ = std::make_unique<Surface>();
    if (!backBuffer_->Create(display_.Device(), 800, 600)) {
        error_ = "Error creating back buffer surface";
        return false;
    }
    backdrop_ = std::make_unique<Surface>();
    if (!backdrop_->Load(Path(folder, "blueyellow640.bmp"))) {
        error_ = "Error loading " + Path(folder, "blueyellow640.bmp");
        return false;
    }
    // The whole backdrop is copied once here; after that, Step restores only the rectangles it is
    // about to redraw.
    backBuffer_->CopyAt(0, 0, backdrop_->Sdl(), backdrop_->Bounds());
    for (size_t i = 0; i < kBalls; ++i) {
        // An upper-case letter becomes its lower-case file name, so 'W' loads "w animated.bmp".
        const char letter = static_cast<char>(kLetters[i] - 'A' + 'a');
        const std::string sheet = Path(folder, std::string(1, letter) + " animated.bmp");
        balls_[i].sprite = std::make_unique<Sprite>();
        // 40 x 40 frames, 9 to a row and 18 in all, as the sheets are laid out.
        if (!balls_[i].sprite->Load(sheet, 40, 40, 9, 18)) {
            error_ = "Error loading " + sheet;
            return false;
        }
        PlaceBall(i);
    }
    return true;
}

// Balls 0-3 roll along the lane, 4-8 fall down the columns, 9-11 spin on the shelf.
void Showcase::PlaceBall(size_t index) {
    // Ball 6 starts at x = 470 + 2 * 40 + 40 = 590 and y = 80 + 2 * 90 = 260, falling 2 pixels a
    // step; ball 10 sits at x = 100 and shows each frame for 2 steps. Starting frames follow the
    // index, so the balls do not turn in step.
    Ball& ball = balls_[index];
    const int32_t i = static_cast<int32_t>(index);
    if (index < 4) {
        ball.x = i * 110;
        ball.y = kLaneY;
        ball.speedX = 3;
    } else if (index < 9) {
        ball.x = kBoardLeft + (i - 4) * 40 + 40;
        ball.y = kLaneY + (i - 4) * 90;
        ball.speedY = 2;
    } else {
        ball.x = 60 + (i - 9) * 40;
        ball.y = 200;
        ball.stepsPerFrame = i - 8;
    }
    ball.frame = i % ball.sprite->FrameCount();
}

// Lane balls wrap to x = 0 once past 420 (kBoardLeft - 50), and falling balls return to the lane
// once below 560. Shelf balls have no speed and only turn.
void Showcase::MoveBall(Ball& ball) {
    ball.x += ball.speedX;
    ball.y += ball.speedY;
    if (ball.speedX > 0 && ball.x > kBoardLeft - 50) {
        ball.x = 0;
    }
    if (ball.speedY > 0 && ball.y > kBottom) {
        ball.y = kLaneY;
    }
    if (++ball.stepsShown >= ball.stepsPerFrame) {
        ball.stepsShown = 0;
        ball.frame = (ball.frame + 1) % ball.sprite->FrameCount();
    }
}

// Every old square is restored before any ball is drawn, so that restoring one ball cannot wipe
// out another ball drawn over it. The score at frame 90 reads 630, and the word count reads 3.
void Showcase::Step(int32_t frameNumber) {
    const SdlSurface& background = backdrop_->Sdl();
    backBuffer_->CopyAt(0, 0, background, Rect{0, 0, 400, 60});
    for (const Ball& ball : balls_) {
        backBuffer_->CopyAt(ball.x, ball.y, background,
                            Rect{ball.x, ball.y, ball.x + 40, ball.y + 40});
    }
    for (Ball& ball : balls_) {
        MoveBall(ball);
        ball.sprite->Draw(*backBuffer_, ball.x, ball.y, ball.frame);
    }
    backBuffer_->DrawText(0, 0, "SCORE:");
    backBuffer_->DrawText(60, 0, std::to_string(frameNumber * 7));
    backBuffer_->DrawText(0, 20, "WORDS:");
    backBuffer_->DrawText(60, 20, std::to_string(frameNumber / 30));
    display_.Draw(*backBuffer_, backBuffer_->Bounds());
}
