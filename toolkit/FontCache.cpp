/*
 * Opens SDL_ttf fonts on first use and keeps them in one static map, keyed by family name, pixel
 * size and weight. Get starts SDL_ttf if needed, converts the point size to pixels, and opens the
 * font only when the key is missing. A failed open stores a null entry, so that key returns null
 * from then on without another attempt. Measure goes through Get, and Clear empties the map, which
 * closes each face through FontCloser.
 */
#include "toolkit/FontCache.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <tuple>

#include "display/FontFinder.h"
#include "toolkit/LayoutUnits.h"

namespace {

struct FontCloser {
    void operator()(TTF_Font* font) const {
        // Once SDL_ttf has shut down, its faces are gone with it.
        if (font != nullptr && TTF_WasInit() != 0) {
            TTF_CloseFont(font);
        }
    }
};

using Key = std::tuple<std::string, int, bool>;

std::map<Key, std::unique_ptr<TTF_Font, FontCloser>>& Fonts() {
    static std::map<Key, std::unique_ptr<TTF_Font, FontCloser>> fonts;
    return fonts;
}

TTF_Font* Open(const std::string& family, int pixels, bool bold) {
    // Fall back to any sans-serif face so that a machine without the named family still
    // shows every caption.
    for (const std::string& name : {family, std::string("sans-serif")}) {
        std::string file = FindFontFile(name, bold);
        if (file.empty()) {
            continue;
        }
        if (TTF_Font* font = TTF_OpenFont(file.c_str(), pixels)) {
            return font;
        }
    }
    return nullptr;
}

}  // namespace

namespace FontCache {

TTF_Font* Get(const FontChoice& font) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        return nullptr;
    }
    // The key uses pixels rather than points, so nearby sizes share one face: 14.25 pt gives 19.0
    // + 0.5 and 14.3 pt gives 19.07 + 0.5, and both truncate to 19 px.
    int pixels = LayoutUnits::PointsToPixels(font.Size);
    Key key{font.Name, pixels, font.Bold};
    auto it = Fonts().find(key);
    if (it == Fonts().end()) {
        it = Fonts().emplace(key, Open(font.Name, pixels, font.Bold)).first;
    }
    return it->second.get();
}

TextSize Measure(const FontChoice& font, const std::string& text) {
    TextSize size;
    TTF_Font* ttf = Get(font);
    if (ttf == nullptr) {
        return size;
    }
    // The height comes from the font, not the text, so Measure(font, "") gives the line height
    // that callers use for spacing lines.
    size.Height = TTF_FontHeight(ttf);
    if (!text.empty()) {
        TTF_SizeUTF8(ttf, text.c_str(), &size.Width, nullptr);
    }
    return size;
}

void Clear() {
    Fonts().clear();
}

}  // namespace FontCache
