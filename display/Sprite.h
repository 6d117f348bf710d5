#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Surface;

// A picture sheet cut into equal frames laid out in rows, drawn one frame at a time. The
// sprite knows nothing of where it is or how it moves: the caller says where to draw
// which frame.
class Sprite final {
  public:
    Sprite();
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Loads a sheet of frameCount frames of frameWidth x frameHeight, columns to a row.
    // False when the file cannot be loaded or is too small for its frames; the sprite then
    // has no sheet and draws nothing.
    bool Load(const std::string& file, int32_t frameWidth, int32_t frameHeight, int32_t columns,
              int32_t frameCount);
    // Draws frame at (x, y), black transparent. A frame beyond the sheet, or a place not
    // wholly inside target, draws nothing.
    void Draw(Surface& target, int32_t x, int32_t y, int32_t frame) const;

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t FrameCount() const { return frameCount_; }
    int32_t SheetColumns() const { return sheetColumns_; }
    const std::shared_ptr<Surface>& Sheet() const { return sheet_; }

  private:
    std::shared_ptr<Surface> sheet_;
    int32_t frameCount_ = 0;
    int32_t sheetColumns_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};
