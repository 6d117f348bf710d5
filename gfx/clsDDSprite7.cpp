#include "gfx/clsDDSprite7.h"

#include <cstdint>

#include "gfx/clsDDSurface7.h"
#include "gfx/clsDirectDraw7.h"

namespace {

// Whether a sheet holds lNumFrames frames of lSprWidth x lSprHeight, lNumCols to a row.
// Counted in 64 bits so that absurd arguments cannot wrap round into a "fit".
bool SheetFits(const clsDDSurface7& sheet, int32_t lSprWidth, int32_t lSprHeight, int32_t lNumCols,
               int32_t lNumFrames) {
    if (lSprWidth <= 0 || lSprHeight <= 0 || lNumCols <= 0 || lNumFrames < 0) {
        return false;
    }
    const int64_t rows = (int64_t{lNumFrames} + lNumCols - 1) / lNumCols;
    const int64_t columnsUsed = lNumFrames < lNumCols ? lNumFrames : lNumCols;
    return columnsUsed * lSprWidth <= sheet.Width() && rows * lSprHeight <= sheet.Height();
}

}  // namespace

clsDDSprite7::clsDDSprite7() = default;

clsDDSprite7::~clsDDSprite7() {
    // The sheet goes first, then the display it was made on.
    sheet_.reset();
    displayObj_.reset();
}

void clsDDSprite7::Create(std::shared_ptr<clsDirectDraw7> ddObj) {
    displayObj_ = std::move(ddObj);
}

void clsDDSprite7::CurrentFrame(int32_t lNewValue) {
    if (lNewValue >= 0 && lNewValue < frameCount_) {
        currentFrame_ = lNewValue;
    }
}

bool clsDDSprite7::AnimationWaits() {
    if (animCount_ < animRate_) {
        ++animCount_;
        return true;
    }
    animCount_ = 0;
    return false;
}

void clsDDSprite7::NextFrame() {
    if (AnimationWaits()) {
        return;
    }
    currentFrame_ = currentFrame_ < frameCount_ - 1 ? currentFrame_ + 1 : 0;
}

void clsDDSprite7::PrevFrame() {
    if (AnimationWaits()) {
        return;
    }
    currentFrame_ = currentFrame_ > 0 ? currentFrame_ - 1 : frameCount_ - 1;
}

// Kept on purpose: Draw always honours the colour key, whatever Transparent says, and
// draws inactive sprites too (docs/QUIRKS.md, Pictures and display).
void clsDDSprite7::Draw(clsDDSurface7& ddsDest) const {
    // A sprite without a usable sheet has nothing to draw.
    if (!sheet_ || !sheet_->Surface() || sheetColumns_ <= 0) {
        return;
    }
    const int32_t left = (currentFrame_ % sheetColumns_) * width_;
    const int32_t top = (currentFrame_ / sheetColumns_) * height_;
    const RECT source{left, top, left + width_, top + height_};
    if (int64_t{x_} + width_ > INT32_MAX || int64_t{y_} + height_ > INT32_MAX) {
        return;  // far beyond any surface: the copy would be refused anyway
    }
    const RECT destination{x_, y_, x_ + width_, y_ + height_};
    ddsDest.BltTrans(destination, sheet_->Surface(), source);
}

void clsDDSprite7::TakeGeometry(int32_t lSprWidth, int32_t lSprHeight, int32_t lNumCols,
                                int32_t lNumFrames) {
    width_ = lSprWidth;
    height_ = lSprHeight;
    sheetColumns_ = lNumCols;
    frameCount_ = lNumFrames;
    x_ = 0;
    y_ = 0;
}

bool clsDDSprite7::LoadFromFile(const std::string& sFilename, int32_t lSprWidth, int32_t lSprHeight,
                                int32_t lNumCols, int32_t lNumFrames) {
    if (!displayObj_) {
        return false;
    }
    sheet_ = std::make_shared<clsDDSurface7>();
    if (!sheet_->Load(*displayObj_, sFilename)) {
        return false;
    }
    if (!SheetFits(*sheet_, lSprWidth, lSprHeight, lNumCols, lNumFrames)) {
        // A sheet too small for its frames would be drawn from outside itself: treat it
        // as a failed load and keep no sheet.
        sheet_ = std::make_shared<clsDDSurface7>();
        return false;
    }
    // Kept on purpose: the frame, speeds and counters stay as they were; a frame beyond
    // the new sheet is simply refused by the copy until it is set again
    // (docs/QUIRKS.md, Pictures and display).
    TakeGeometry(lSprWidth, lSprHeight, lNumCols, lNumFrames);
    ownsSheet_ = true;
    return true;
}

bool clsDDSprite7::LoadFromSurface(std::shared_ptr<clsDDSurface7> ddsOther, int32_t lSprWidth,
                                   int32_t lSprHeight, int32_t lNumCols, int32_t lNumFrames) {
    if (!displayObj_) {
        return false;
    }
    sheet_ = std::move(ddsOther);
    if (!sheet_ || !sheet_->Surface() ||
        !SheetFits(*sheet_, lSprWidth, lSprHeight, lNumCols, lNumFrames)) {
        sheet_.reset();
        return false;
    }
    TakeGeometry(lSprWidth, lSprHeight, lNumCols, lNumFrames);
    return true;
}
