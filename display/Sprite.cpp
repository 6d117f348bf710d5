#include "display/Sprite.h"

#include <cstdint>

#include "display/Rect.h"
#include "display/Surface.h"

namespace {

// Whether a sheet holds frameCount frames of frameWidth x frameHeight, columns to a row.
// Counted in 64 bits so that absurd arguments cannot wrap round into a "fit".
bool SheetFits(const Surface& sheet, int32_t frameWidth, int32_t frameHeight, int32_t columns,
               int32_t frameCount) {
    if (frameWidth <= 0 || frameHeight <= 0 || columns <= 0 || frameCount < 0) {
        return false;
    }
    const int64_t rows = (int64_t{frameCount} + columns - 1) / columns;
    const int64_t columnsUsed = frameCount < columns ? frameCount : columns;
    return columnsUsed * frameWidth <= sheet.Width() && rows * frameHeight <= sheet.Height();
}

}  // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

bool Sprite::Load(const std::string& file, int32_t frameWidth, int32_t frameHeight, int32_t columns,
                  int32_t frameCount) {
    auto sheet = std::make_shared<Surface>();
    if (!sheet->Load(file) || !SheetFits(*sheet, frameWidth, frameHeight, columns, frameCount)) {
        // A sheet too small for its frames would be drawn from outside itself: that is a
        // failed load too.
        sheet_.reset();
        return false;
    }
    sheet_ = std::move(sheet);
    width_ = frameWidth;
    height_ = frameHeight;
    sheetColumns_ = columns;
    frameCount_ = frameCount;
    return true;
}

// Kept on purpose: Draw always honours the colour key (docs/QUIRKS.md, Pictures and
// display).
void Sprite::Draw(Surface& target, int32_t x, int32_t y, int32_t frame) const {
    if (!sheet_ || !sheet_->Sdl() || sheetColumns_ <= 0) {
        return;
    }
    const int32_t left = (frame % sheetColumns_) * width_;
    const int32_t top = (frame / sheetColumns_) * height_;
    const Rect source{left, top, left + width_, top + height_};
    if (int64_t{x} + width_ > INT32_MAX || int64_t{y} + height_ > INT32_MAX) {
        return;  // far beyond any surface: the copy would be refused anyway
    }
    target.CopyKeyed(Rect{x, y, x + width_, y + height_}, sheet_->Sdl(), source);
}
