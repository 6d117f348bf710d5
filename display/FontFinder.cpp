/*
 * Looks up a font file through fontconfig, starting the library once on first use and finishing it
 * at program exit through a function-local static. Results, empty ones included, are kept per
 * family and weight, so each pair is matched at most once.
 */
#include "display/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <utility>

namespace {

// fontconfig is started once and finished when the program ends, so that none of its
// memory is left behind (the leak checker of the test runs would report it).
class FontconfigSession final {
  public:
    FontconfigSession() : started_(FcInit() == FcTrue) {}
    ~FontconfigSession() {
        if (started_) {
            FcFini();
        }
    }
    FontconfigSession(const FontconfigSession&) = delete;
    FontconfigSession& operator=(const FontconfigSession&) = delete;

    bool Started() const { return started_; }

  private:
    bool started_;
};

bool StartFontconfig() {
    static FontconfigSession session;
    return session.Started();
}

}  // namespace

std::string FindFontFile(const std::string& family, bool bold) {
    static std::map<std::pair<std::string, bool>, std::string> cache;
    auto key = std::make_pair(family, bold);
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    std::string result;
    if (StartFontconfig()) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // The pattern runs through the configuration and default substitutions, which fontconfig
        // needs before FcFontMatch.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult matchResult = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &matchResult);
        if (match != nullptr) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
                // The file string belongs to match, so it is copied before match is destroyed.
                result = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    // An empty result is cached too, so a missing family is not searched for again.
    cache[key] = result;
    return result;
}
