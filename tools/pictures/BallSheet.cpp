#include "BallSheet.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

#include "display/GlyphMask.h"

namespace {

constexpr double kRadius = 19.5;
constexpr double kCentre = 20.0;
constexpr int kSamples = 4;  // per pixel side: 16 samples per pixel

// Deep, saturated colours that stand out on the blue and yellow backdrop and carry a
// white letter well; neighbouring letters get different colours.
const std::array<Rgb, 6> kBallColours = {FromBytes(196, 32, 52),  FromBytes(208, 88, 10),
                                         FromBytes(28, 140, 66),  FromBytes(124, 48, 168),
                                         FromBytes(18, 128, 140), FromBytes(184, 36, 128)};
const Rgb kLetterColour = FromBytes(255, 252, 240);
const Rgb kHighlight = FromBytes(255, 255, 255);

struct Vec3 {
    double x;
    double y;
    double z;
};

double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Normalised(const Vec3& v) {
    const double length = std::sqrt(Dot(v, v));
    return Vec3{v.x / length, v.y / length, v.z / length};
}

// Light from the upper left, in front of the screen.
const Vec3 kLight = Normalised(Vec3{-0.55, -0.65, 0.75});

// The letter's ink (0 .. 1) at a point of the ball's own surface. The letter is printed
// on the front and, mirrored so that it reads correctly when it faces the viewer, on
// the back: a rolling ball shows its letter most of the time.
class LetterPrint final {
  public:
    explicit LetterPrint(const GlyphMask& glyph) : glyph_(glyph) { FindInk(); }

    double InkAt(const Vec3& local) const {
        if (inkRight_ < inkLeft_) {
            return 0.0;
        }
        const double u = local.z >= 0 ? local.x : -local.x;
        const double scale = kRadius * kGlyphScale;
        const int32_t gx = static_cast<int32_t>(std::floor(centreX_ + u * scale));
        const int32_t gy = static_cast<int32_t>(std::floor(centreY_ + local.y * scale));
        return glyph_.At(gx, gy) / 255.0;
    }

  private:
    // The box of inked pixels, so the letter sits in the middle of the ball whatever
    // room the font leaves around it.
    void FindInk() {
        for (int32_t y = 0; y < glyph_.height; ++y) {
            for (int32_t x = 0; x < glyph_.width; ++x) {
                if (glyph_.At(x, y) > 0) {
                    inkLeft_ = std::min(inkLeft_, x);
                    inkRight_ = std::max(inkRight_, x);
                    inkTop_ = std::min(inkTop_, y);
                    inkBottom_ = std::max(inkBottom_, y);
                }
            }
        }
        centreX_ = (inkLeft_ + inkRight_ + 1) / 2.0;
        centreY_ = (inkTop_ + inkBottom_ + 1) / 2.0;
    }

    const GlyphMask& glyph_;
    int32_t inkLeft_ = INT32_MAX;
    int32_t inkRight_ = -1;
    int32_t inkTop_ = INT32_MAX;
    int32_t inkBottom_ = -1;
    double centreX_ = 0;
    double centreY_ = 0;
};

// The colour of the ball's surface at the point whose outward normal is n, with the
// ball turned by angle round the upright axis.
Rgb ShadeAt(const Vec3& n, double angle, const Rgb& base, const LetterPrint& print) {
    // Back from the screen's view to the ball's own, unturned coordinates.
    const Vec3 local{n.x * std::cos(angle) - n.z * std::sin(angle), n.y,
                     n.x * std::sin(angle) + n.z * std::cos(angle)};
    const Rgb surface = Mix(base, kLetterColour, print.InkAt(local));
    const double diffuse = std::max(0.0, Dot(n, kLight));
    const double towardsViewer = 2.0 * Dot(n, kLight) * n.z - kLight.z;
    const double specular = std::pow(std::max(0.0, towardsViewer), 24.0) * 0.55;
    return Mix(Scale(surface, 0.38 + 0.72 * diffuse), kHighlight, specular);
}

// One pixel of a frame: the average over the samples that fall on the ball. A pixel
// less than half covered stays black (transparent), so the ball's edge never blends
// into black and no dark fringe shows on the backdrop.
uint32_t FramePixel(int32_t x, int32_t y, double angle, const Rgb& base, const LetterPrint& print) {
    Rgb sum;
    int covered = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            const double px = (x + (sx + 0.5) / kSamples - kCentre) / kRadius;
            const double py = (y + (sy + 0.5) / kSamples - kCentre) / kRadius;
            const double d2 = px * px + py * py;
            if (d2 >= 1.0) {
                continue;
            }
            const Rgb c = ShadeAt(Vec3{px, py, std::sqrt(1.0 - d2)}, angle, base, print);
            sum = Rgb{sum.r + c.r, sum.g + c.g, sum.b + c.b};
            ++covered;
        }
    }
    if (covered * 2 < kSamples * kSamples) {
        return 0;
    }
    const uint32_t pixel = ToPixel(Scale(sum, 1.0 / covered));
    return pixel == 0 ? 0x00010101u : pixel;  // never the colour key inside the ball
}

}  // namespace

Canvas MakeBallSheet(const GlyphMask& glyph, int letterIndex) {
    Canvas sheet(kBallFrame * kBallColumns, kBallFrame * 2);
    const LetterPrint print(glyph);
    const Rgb& base = kBallColours[static_cast<size_t>(letterIndex) % kBallColours.size()];
    for (int32_t f = 0; f < kBallFrames; ++f) {
        const double angle = 2.0 * std::numbers::pi * f / kBallFrames;
        const int32_t left = (f % kBallColumns) * kBallFrame;
        const int32_t top = (f / kBallColumns) * kBallFrame;
        for (int32_t y = 0; y < kBallFrame; ++y) {
            for (int32_t x = 0; x < kBallFrame; ++x) {
                sheet.Set(left + x, top + y, FramePixel(x, y, angle, base, print));
            }
        }
    }
    return sheet;
}

Canvas MakeBlankSheet() {
    return Canvas(kBallFrame * kBallColumns, kBallFrame * 2, 0);
}
