/*
 * Draws a label's text. Lines either keeps the text whole or wraps it to the pixel width. Bounds
 * turns the layout box into pixels and, with AutoSize, shrinks it to the measured text while
 * keeping the edge that the alignment names. Paint fills Bounds with the back colour and draws
 * each line, placing each one by the same alignment. Bounds and Paint each call Lines and measure
 * text again on every call.
 */
#include "toolkit/Label.h"

#include <algorithm>

#include "toolkit/FontCache.h"
#include "toolkit/LayoutUnits.h"
#include "toolkit/ToolkitPaint.h"

namespace {

// Greedy breaking at blanks: as many words on a line as fit in width pixels; a word wider
// than the line stands alone on its own line.
std::vector<std::string> WrapWords(const FontChoice& font, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string word = text.substr(pos, end - pos);
        // Keep the blanks that follow the word (two after a full stop) with it.
        size_t next = text.find_first_not_of(' ', end);
        std::string gap = text.substr(end, (next == std::string::npos ? text.size() : next) - end);
        std::string candidate = line + word;
        // The first word of a line is always taken, even when it alone is wider than the line, so
        // a word never disappears. For example, at width 50 with "one" and "two" each 30 px wide,
        // "one two" measures over 50, so "one" is pushed and "two" starts the next line.
        if (!line.empty() && FontCache::Measure(font, candidate).Width > width) {
            // The finished line drops the blanks that were kept after its last word, so they add
            // nothing to its measured width.
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
            candidate = word;
        }
        line = candidate + gap;
        // When only blanks remain, next is npos, and the loop ends with the trailing blanks still
        // attached to the line.
        pos = next == std::string::npos ? text.size() : next;
    }
    if (!line.empty()) {
        lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return lines;
}

}  // namespace

std::vector<std::string> Label::Lines() const {
    if (!WordWrap) {
        return {text_};
    }
    return WrapWords(Font, text_, LayoutUnits::ToPixels(Width));
}

PixelRect Label::Bounds() const {
    PixelRect box = LayoutUnits::ToPixels(Left, Top, Width, Height);
    if (!AutoSize) {
        return box;
    }
    std::vector<std::string> lines = Lines();
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, FontCache::Measure(Font, line).Width);
    }
    // The line height is the font's height, measured without text.
    int lineHeight = FontCache::Measure(Font, "").Height;
    PixelRect sized = box;
    // A wrapped label keeps its laid-out width. Only an unwrapped one takes the width of its
    // widest line.
    sized.W = WordWrap ? box.W : widest;
    // The label is at least one line tall, even for empty text, for which Lines returns no line
    // when wrapping.
    sized.H = lineHeight * static_cast<int>(std::max<size_t>(lines.size(), 1));
    // The alignment keeps one edge in place: with a box at X 100, width 81, and text 40 px wide,
    // Right gives X 141 and Center gives 120.
    if (Alignment == Align::Right) {
        sized.X = box.X + box.W - sized.W;
    } else if (Alignment == Align::Center) {
        sized.X = box.X + (box.W - sized.W) / 2;
    }
    return sized;
}

void Label::Paint(SDL_Surface* target, bool) const {
    PixelRect bounds = Bounds();
    ToolkitPaint::FillRect(target, bounds, BackColor);
    int lineHeight = FontCache::Measure(Font, "").Height;
    int y = bounds.Y;
    for (const std::string& line : Lines()) {
        int width = FontCache::Measure(Font, line).Width;
        int x = bounds.X;
        if (Alignment == Align::Right) {
            x = bounds.X + bounds.W - width;
        } else if (Alignment == Align::Center) {
            x = bounds.X + (bounds.W - width) / 2;
        }
        ToolkitPaint::DrawText(target, Font, line, x, y, ForeColor);
        y += lineHeight;
    }
}
