/*
 * Builds a message window from plain text and shows it modally. The constructor lays out one
 * wrapped Label per newline-separated line, stacking them down the window, then places the OK
 * button under the last one and sizes the window to fit. The Labels live in lines_ and the window
 * refers to them, so the MessageWindow must outlive any showing. Show loads the window, ties it to
 * the owner when there is one, and blocks in ShowModal until OK, Enter, Keypad Enter or Escape
 * unloads it.
 */
#include "toolkit/MessageWindow.h"

#include <SDL.h>

#include "toolkit/FontCache.h"
#include "toolkit/LayoutUnits.h"

namespace {

const FontChoice kMessageFont{"Arial", 9.75, false};

// Layout units, 15 to a pixel.
constexpr int kWidth = 6300;
constexpr int kMargin = 180;
constexpr int kLineGap = 90;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;

}  // namespace

MessageWindow::MessageWindow(const std::string& title, const std::string& text) : window_(title) {
    // The height of one text line in layout units, measured on an empty string. Each Label's
    // height is a multiple of this.
    const int lineHeight = FontCache::Measure(kMessageFont, "").Height * LayoutUnits::kPerPixel;
    int top = kMargin;
    size_t start = 0;
    // Using <= rather than < lets a trailing newline, or empty text, still yield a final empty
    // line. For "a\n", the first pass gives "a" and sets start to 2, which equals the size, so a
    // second pass adds an empty Label.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        auto line = std::make_unique<Label>();
        line->SetText(text.substr(start, end - start));
        line->Font = kMessageFont;
        line->WordWrap = true;
        line->Left = kMargin;
        line->Top = top;
        line->Width = kWidth - 2 * kMargin;
        line->BackColor = window_.BackColor;
        // A line that wraps into several lines gets that many line heights. An empty line still
        // gets one.
        line->Height = lineHeight * static_cast<int>(std::max<size_t>(line->Lines().size(), 1));
        top += line->Height + kLineGap;
        window_.Add(*line);
        // The window holds a reference to the Label. Keeping it behind a unique_ptr means its
        // address stays fixed when the vector grows.
        lines_.push_back(std::move(line));
        start = end + 1;
    }
    ok_.Caption = "OK";
    ok_.Font = kMessageFont;
    ok_.Left = (kWidth - kButtonWidth) / 2;
    // top already includes a kLineGap after the last line. Swapping that gap for kMargin leaves a
    // margin between the text and the button.
    ok_.Top = top + kMargin - kLineGap;
    ok_.Width = kButtonWidth;
    ok_.Height = kButtonHeight;
    ok_.TabIndex = 0;
    ok_.Click = [this] { window_.Unload(); };
    window_.Add(ok_);
    window_.InsideWidth = kWidth;
    window_.InsideHeight = ok_.Top + kButtonHeight + kMargin;
    // Returns true when the key was used, so the window does nothing more with it.
    window_.OnKeyDown = [this](int keyCode) {
        if (keyCode == SDLK_RETURN || keyCode == SDLK_KP_ENTER || keyCode == SDLK_ESCAPE) {
            window_.Unload();
            return true;
        }
        return false;
    };
}

void MessageWindow::Show(WindowHandle owner) {
    window_.Load();
    // Only a window that loading actually created has a handle to tie to the owner.
    if (owner != nullptr && window_.IsLoaded()) {
        SDL_SetWindowModalFor(window_.Handle(), owner);
    }
    window_.ShowModal();
}
