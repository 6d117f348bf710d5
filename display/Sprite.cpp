#include "display/Sprite.h"

#include <cstdint>

#include "display/Surface.h"
#include "display/Display.h"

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

Sprite::~Sprite() {
    // The sheet goes first, then the display it was made on.
    sheet_.reset();
    displayObj_.reset();
}

void Sprite::Create(std::shared_ptr<Display> Device) {
    displayObj_ = std::move(Device);
}

void Sprite::CurrentFrame(int32_t value) {
    if (value >= 0 && value < frameCount_) {
        currentFrame_ = value;
    }
}

bool Sprite::AnimationWaits() {
    if (animCount_ < animRate_) {
        ++animCount_;
        return true;
    }
    animCount_ = 0;
    return false;
}

void Sprite::NextFrame() {
    if (AnimationWaits()) {
        return;
    }
    currentFrame_ = currentFrame_ < frameCount_ - 1 ? currentFrame_ + 1 : 0;
}

void Sprite::PrevFrame() {
    if (AnimationWaits()) {
        return;
    }
    currentFrame_ = currentFrame_ > 0 ? currentFrame_ - 1 : frameCount_ - 1;
}

// Kept on purpose: Draw always honours the colour key, whatever Transparent says, and
// draws inactive sprites too (docs/QUIRKS.md, Pictures and display).
void Sprite::Draw(Surface& target) const {
    // A sprite without a usable sheet has nothing to draw.
    if (!sheet_ || !sheet_->Sdl() || sheetColumns_ <= 0) {
        return;
    }
    const int32_t left = (currentFrame_ % sheetColumns_) * width_;
    const int32_t top = (currentFrame_ / sheetColumns_) * height_;
    const Rect source{left, top, left + width_, top + height_};
    if (int64_t{x_} + width_ > INT32_MAX || int64_t{y_} + height_ > INT32_MAX) {
        return;  // far beyond any surface: the copy would be refused anyway
    }
    const Rect destination{x_, y_, x_ + width_, y_ + height_};
    target.CopyKeyed(destination, sheet_->Sdl(), source);
}

void Sprite::TakeGeometry(int32_t frameWidth, int32_t frameHeight, int32_t columns,
                                int32_t frameCount) {
    width_ = frameWidth;
    height_ = frameHeight;
    sheetColumns_ = columns;
    frameCount_ = frameCount;
    x_ = 0;
    y_ = 0;
}

bool Sprite::Load(const std::string& file, int32_t frameWidth, int32_t frameHeight,
                                int32_t columns, int32_t frameCount) {
    if (!displayObj_) {
        return false;
    }
    sheet_ = std::make_shared<Surface>();
    if (!sheet_->Load(*displayObj_, file)) {
        return false;
    }
    if (!SheetFits(*sheet_, frameWidth, frameHeight, columns, frameCount)) {
        // A sheet too small for its frames would be drawn from outside itself: treat it
        // as a failed load and keep no sheet.
        sheet_ = std::make_shared<Surface>();
        return false;
    }
    // Kept on purpose: the frame, speeds and counters stay as they were; a frame beyond
    // the new sheet is simply refused by the copy until it is set again
    // (docs/QUIRKS.md, Pictures and display).
    TakeGeometry(frameWidth, frameHeight, columns, frameCount);
    ownsSheet_ = true;
    return true;
}

bool Sprite::LoadSheet(std::shared_ptr<Surface> sheet, int32_t frameWidth,
                                   int32_t frameHeight, int32_t columns, int32_t frameCount) {
    if (!displayObj_) {
        return false;
    }
    sheet_ = std::move(sheet);
    if (!sheet_ || !sheet_->Sdl() ||
        !SheetFits(*sheet_, frameWidth, frameHeight, columns, frameCount)) {
        sheet_.reset();
        return false;
    }
    TakeGeometry(frameWidth, frameHeight, columns, frameCount);
    return true;
}
