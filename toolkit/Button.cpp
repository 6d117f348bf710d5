#include "toolkit/Button.h"

#include "toolkit/FontCache.h"
#include "toolkit/LayoutUnits.h"
#include "toolkit/ToolkitColor.h"
#include "toolkit/ToolkitPaint.h"

PixelRect Button::Bounds() const {
    return LayoutUnits::ToPixels(Left, Top, Width, Height);
}

void Button::Paint(SDL_Surface* target, bool focused) const {
    using ToolkitPaint::FillRect;
    PixelRect b = Bounds();
    // The raised look: a light edge top and left, shadows bottom and right; pressed, the
    // edges swap and the caption moves one pixel down and right.
    uint32_t topLeft = Pressed ? Colors::kButtonDarkShadow : Colors::kWhite;
    uint32_t bottomRight = Pressed ? Colors::kWhite : Colors::kButtonDarkShadow;
    FillRect(target, b, Colors::kButtonFace);
    FillRect(target, {b.X, b.Y, b.W, 1}, topLeft);
    FillRect(target, {b.X, b.Y, 1, b.H}, topLeft);
    FillRect(target, {b.X, b.Y + b.H - 1, b.W, 1}, bottomRight);
    FillRect(target, {b.X + b.W - 1, b.Y, 1, b.H}, bottomRight);
    if (!Pressed) {
        FillRect(target, {b.X + 1, b.Y + b.H - 2, b.W - 2, 1}, Colors::kButtonShadow);
        FillRect(target, {b.X + b.W - 2, b.Y + 1, 1, b.H - 2}, Colors::kButtonShadow);
    }
    if (focused) {
        // A focused button has a dark frame around it and a dotted rectangle inside.
        FillRect(target, {b.X - 1, b.Y - 1, b.W + 2, 1}, Colors::kBlack);
        FillRect(target, {b.X - 1, b.Y + b.H, b.W + 2, 1}, Colors::kBlack);
        FillRect(target, {b.X - 1, b.Y - 1, 1, b.H + 2}, Colors::kBlack);
        FillRect(target, {b.X + b.W, b.Y - 1, 1, b.H + 2}, Colors::kBlack);
        ToolkitPaint::DrawFocusRect(target, {b.X + 4, b.Y + 4, b.W - 8, b.H - 8});
    }
    FontCache::TextSize size = FontCache::Measure(Font, Caption);
    int shift = Pressed ? 1 : 0;
    ToolkitPaint::DrawText(target, Font, Caption, b.X + (b.W - size.Width) / 2 + shift,
                           b.Y + (b.H - size.Height) / 2 + shift, Colors::kBlack);
}
