#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Display;
class Surface;
class Sprite;

// A scene of twelve lettered balls on the backdrop: some roll in on the entry lane,
// some fall down the board's columns, some spin on the word shelf. Each Step restores
// the background where the last frame drew, moves and spins the balls, draws them and
// the score panel, and presents the picture.
class Showcase final {
  public:
    static constexpr size_t kBalls = 12;

    // The scene draws on display, which must outlive it.
    explicit Showcase(Display& display);
    ~Showcase();
    Showcase(const Showcase&) = delete;
    Showcase& operator=(const Showcase&) = delete;

    // Loads the backdrop and the ball sheets from folder. On failure, Error says what.
    bool Load(const std::string& folder);
    const std::string& Error() const { return error_; }

    void Step(int32_t frameNumber);

  private:
    // One ball of the scene: its sheet, where it is, how it moves and how fast it turns.
    struct Ball {
        std::unique_ptr<Sprite> sprite;
        int32_t x = 0;
        int32_t y = 0;
        int32_t speedX = 0;
        int32_t speedY = 0;
        int32_t frame = 0;
        int32_t stepsPerFrame = 1;  // how many steps each frame is shown
        int32_t stepsShown = 0;
    };

    void PlaceBall(size_t index);
    void MoveBall(Ball& ball);

    Display& display_;
    std::unique_ptr<Surface> backBuffer_;
    std::unique_ptr<Surface> backdrop_;
    std::array<Ball, kBalls> balls_;
    std::string error_;
};
