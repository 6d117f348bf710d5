/*
 * Pairs the stored position, speed and counter values with a sprite sheet cut into equal frames.
 * Create must come first, since both loads refuse to run until a display is held. A load checks
 * that the sheet really holds the frames before taking the geometry. NextFrame and PrevFrame step
 * the frame only once every AnimRate plus one calls. Draw copies the current frame's cell,
 * colour-keyed, onto a destination at x and Y.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class clsDirectDraw7;
class clsDDSurface7;

// An animated sprite: a position, speeds and animation counters, plus a sprite sheet cut
// into equal frames laid out in rows. Speeds and most counters are plain stored values
// for the caller; the sprite moves nothing by itself.
class clsDDSprite7 final {
  public:
    clsDDSprite7();
    ~clsDDSprite7();
    clsDDSprite7(const clsDDSprite7&) = delete;
    clsDDSprite7& operator=(const clsDDSprite7&) = delete;

    // Until this is called, LoadFromFile and LoadFromSurface both return false.
    void Create(std::shared_ptr<clsDirectDraw7> ddObj);

    int32_t x() const { return x_; }
    void x(int32_t lNewValue) { x_ = lNewValue; }
    int32_t Y() const { return y_; }
    void Y(int32_t lNewValue) { y_ = lNewValue; }
    int32_t GlobalX() const { return globalX_; }
    void GlobalX(int32_t lNewValue) { globalX_ = lNewValue; }
    int32_t GlobalY() const { return globalY_; }
    void GlobalY(int32_t lNewValue) { globalY_ = lNewValue; }
    int32_t SpeedX() const { return speedX_; }
    void SpeedX(int32_t lNewValue) { speedX_ = lNewValue; }
    int32_t SpeedY() const { return speedY_; }
    void SpeedY(int32_t lNewValue) { speedY_ = lNewValue; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Active() const { return active_; }
    void Active(bool bNewValue) { active_ = bNewValue; }
    int32_t CurrentFrame() const { return currentFrame_; }
    // Values outside 0 to FrameCount minus 1 are ignored, so before any load succeeds every value
    // is refused.
    void CurrentFrame(int32_t lNewValue);
    bool Transparent() const { return transparent_; }
    void Transparent(bool bNewValue) { transparent_ = bNewValue; }
    int32_t State() const { return state_; }
    void State(int32_t lNewValue) { state_ = lNewValue; }
    int32_t MoveRate() const { return moveRate_; }
    void MoveRate(int32_t lNewValue) { moveRate_ = lNewValue; }
    int32_t MoveCount() const { return moveCount_; }
    void MoveCount(int32_t lNewValue) { moveCount_ = lNewValue; }
    int32_t AnimRate() const { return animRate_; }
    void AnimRate(int32_t lNewValue) { animRate_ = lNewValue; }
    int32_t AnimCount() const { return animCount_; }
    void AnimCount(int32_t lNewValue) { animCount_ = lNewValue; }
    int32_t AnimDir() const { return animDir_; }
    void AnimDir(int32_t lNewValue) { animDir_ = lNewValue; }
    int32_t DirX() const { return dirX_; }
    void DirX(int32_t lNewValue) { dirX_ = lNewValue; }
    int32_t DirY() const { return dirY_; }
    void DirY(int32_t lNewValue) { dirY_ = lNewValue; }

    // Wraps from the last frame back to 0. With AnimRate 2 and AnimCount 0, the first two calls
    // only count up, and the third advances and resets the count to 0.
    void NextFrame();
    void PrevFrame();
    // The source cell is found from the frame number. For frame 5 of 32 x 32 frames, 3 to a row,
    // it starts at left 64, top 32. Nothing is drawn without a loaded sheet.
    void Draw(clsDDSurface7& ddsDest) const;
    // If the bitmap loads but is too small for the frames, the sprite is left with an empty
    // surface rather than none.
    bool LoadFromFile(const std::string& sFilename, int32_t lSprWidth, int32_t lSprHeight,
                      int32_t lNumCols, int32_t lNumFrames);
    // The caller's surface is shared, not copied. On failure the sprite holds no sheet at all.
    bool LoadFromSurface(std::shared_ptr<clsDDSurface7> ddsOther, int32_t lSprWidth,
                         int32_t lSprHeight, int32_t lNumCols, int32_t lNumFrames);

    // Ours: the frame count and the sheet, for tests and tools.
    int32_t FrameCount() const { return frameCount_; }
    int32_t SheetColumns() const { return sheetColumns_; }
    const std::shared_ptr<clsDDSurface7>& Sheet() const { return sheet_; }

  private:
    // True while the animation waits out AnimRate (and counts the call).
    bool AnimationWaits();
    // Also puts the sprite back at 0,0. The current frame and counters stay as they were.
    void TakeGeometry(int32_t lSprWidth, int32_t lSprHeight, int32_t lNumCols, int32_t lNumFrames);

    // Kept so that loads can reach the device. The destructor drops the sheet before this.
    std::shared_ptr<clsDirectDraw7> displayObj_;
    std::shared_ptr<clsDDSurface7> sheet_;
    bool active_ = true;
    bool transparent_ = true;
    int32_t state_ = 0;
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t globalX_ = 0;
    int32_t globalY_ = 0;
    int32_t currentFrame_ = 0;
    // Stays 0 until a load succeeds.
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
    // Draw does nothing while this is 0 or less.
    int32_t sheetColumns_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};
