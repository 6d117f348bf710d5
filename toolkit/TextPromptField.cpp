/*
 * Paints the prompt's text field into an SDL surface. Bounds converts the field's layout-unit
 * position to pixels. Paint fills the box white, draws a two-pixel sunken border, then draws the
 * text and a one-pixel caret clipped to the inner area. When the text is too wide, it is shifted
 * left so that its end and the caret stay visible.
 */
#include "toolkit/TextPromptField.h"

#include <SDL.h>

#include <algorithm>

#include "toolkit/FontCache.h"
#include "toolkit/LayoutUnits.h"
#include "toolkit/ToolkitColor.h"
#include "toolkit/ToolkitPaint.h"

namespace {
constexpr int kPadding = 3;
}

PixelRect TextPromptField::Bounds() const {
    return LayoutUnits::ToPixels(Left, Top, Width, Height);
}

void TextPromptField::Paint(SDL_Surface* target, bool) const {
    if (target == nullptr) {
        return;
    }
    using ToolkitPaint::FillRect;
    PixelRect b = Bounds();
    FillRect(target, b, Colors::kWhite);
    // The outer edge is a lighter shadow on the top and left, with a darker line inside it, giving
    // the sunken look.
    FillRect(target, {b.X, b.Y, b.W, 1}, Colors::kButtonShadow);
    FillRect(target, {b.X, b.Y, 1, b.H}, Colors::kButtonShadow);
    FillRect(target, {b.X + 1, b.Y + 1, b.W - 2, 1}, Colors::kButtonDarkShadow);
    FillRect(target, {b.X + 1, b.Y + 1, 1, b.H - 2}, Colors::kButtonDarkShadow);

    PixelRect inner{b.X + kPadding, b.Y + 2, b.W - 2 * kPadding, b.H - 4};
    FontCache::TextSize size = FontCache::Measure(Font, Text.Text());
    int caretRoom = 2;
    // Shifts the text left by as much as it overflows. For example, with text 300 pixels wide, an
    // inner width of 200 and 2 pixels of caret room, x is inner.X - 102, which puts the caret at
    // the right edge. Short text is not shifted.
    int x = inner.X - std::max(0, size.Width + caretRoom - inner.W);
    int y = inner.Y + (inner.H - size.Height) / 2;
    // Clipping keeps the shifted text from painting over the border or outside the field.
    SDL_Rect clip{inner.X, inner.Y, inner.W, inner.H};
    SDL_SetClipRect(target, &clip);
    ToolkitPaint::DrawText(target, Font, Text.Text(), x, y, Colors::kBlack);
    // The caret is one pixel wide, right after the text. It is at least one pixel tall even when
    // the font measures zero height.
    FillRect(target, {x + size.Width, y, 1, std::max(size.Height, 1)}, Colors::kBlack);
    // Clears the clip so later painting on the same surface is not limited to the field.
    SDL_SetClipRect(target, nullptr);
}
