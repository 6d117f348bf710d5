#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Display;
class Surface;

// An animated sprite: a position, speeds and animation counters, plus a sprite sheet cut
// into equal frames laid out in rows. Speeds and most counters are plain stored values
// for the caller; the sprite moves nothing by itself.
class Sprite final {
  public:
    Sprite();
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    void Create(std::shared_ptr<Display> Device);

    int32_t x() const { return x_; }
    void x(int32_t value) { x_ = value; }
    int32_t Y() const { return y_; }
    void Y(int32_t value) { y_ = value; }
    int32_t GlobalX() const { return globalX_; }
    void GlobalX(int32_t value) { globalX_ = value; }
    int32_t GlobalY() const { return globalY_; }
    void GlobalY(int32_t value) { globalY_ = value; }
    int32_t SpeedX() const { return speedX_; }
    void SpeedX(int32_t value) { speedX_ = value; }
    int32_t SpeedY() const { return speedY_; }
    void SpeedY(int32_t value) { speedY_ = value; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Active() const { return active_; }
    void Active(bool value) { active_ = value; }
    int32_t CurrentFrame() const { return currentFrame_; }
    void CurrentFrame(int32_t value);
    bool Transparent() const { return transparent_; }
    void Transparent(bool value) { transparent_ = value; }
    int32_t State() const { return state_; }
    void State(int32_t value) { state_ = value; }
    int32_t MoveRate() const { return moveRate_; }
    void MoveRate(int32_t value) { moveRate_ = value; }
    int32_t MoveCount() const { return moveCount_; }
    void MoveCount(int32_t value) { moveCount_ = value; }
    int32_t AnimRate() const { return animRate_; }
    void AnimRate(int32_t value) { animRate_ = value; }
    int32_t AnimCount() const { return animCount_; }
    void AnimCount(int32_t value) { animCount_ = value; }
    int32_t AnimDir() const { return animDir_; }
    void AnimDir(int32_t value) { animDir_ = value; }
    int32_t DirX() const { return dirX_; }
    void DirX(int32_t value) { dirX_ = value; }
    int32_t DirY() const { return dirY_; }
    void DirY(int32_t value) { dirY_ = value; }

    void NextFrame();
    void PrevFrame();
    void Draw(Surface& target) const;
    bool Load(const std::string& file, int32_t frameWidth, int32_t frameHeight,
                      int32_t columns, int32_t frameCount);
    bool LoadSheet(std::shared_ptr<Surface> sheet, int32_t frameWidth,
                         int32_t frameHeight, int32_t columns, int32_t frameCount);

    // Ours: the frame count and the sheet, for tests and tools.
    int32_t FrameCount() const { return frameCount_; }
    int32_t SheetColumns() const { return sheetColumns_; }
    const std::shared_ptr<Surface>& Sheet() const { return sheet_; }

  private:
    // True while the animation waits out AnimRate (and counts the call).
    bool AnimationWaits();
    void TakeGeometry(int32_t frameWidth, int32_t frameHeight, int32_t columns, int32_t frameCount);

    std::shared_ptr<Display> displayObj_;
    std::shared_ptr<Surface> sheet_;
    bool active_ = true;
    bool transparent_ = true;
    int32_t state_ = 0;
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t globalX_ = 0;
    int32_t globalY_ = 0;
    int32_t currentFrame_ = 0;
    int32_t frameCount_ = 0;
    int32_t speedX_ = 0;
    int32_t speedY_ = 0;
    int32_t moveRate_ = 0;
    int32_t moveCount_ = 0;
    int32_t animRate_ = 0;
    int32_t animCount_ = 0;
    int32_t animDir_ = 0;
    int32_t dirX_ = 0;
    int32_t dirY_ = 0;
    bool ownsSheet_ = false;
    int32_t sheetColumns_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};
