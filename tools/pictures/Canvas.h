#pragma once

#include <cstdint>
#include <vector>

// A colour with channels from 0 to 1, for shading before it becomes a pixel.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t);
Rgb Scale(const Rgb& c, double f);
Rgb FromBytes(uint8_t r, uint8_t g, uint8_t b);
// The 0x00RRGGBB pixel of a colour, clamped to the channel range.
uint32_t ToPixel(const Rgb& c);
Rgb FromPixel(uint32_t pixel);

// A picture being drawn: 0x00RRGGBB pixels, row by row from the top.
class Canvas final {
  public:
    Canvas(int32_t width, int32_t height, uint32_t fill = 0);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    const std::vector<uint32_t>& Pixels() const { return pixels_; }

    uint32_t At(int32_t x, int32_t y) const;
    void Set(int32_t x, int32_t y, uint32_t pixel);
    // Fills the rectangle [left, right) x [top, bottom), trimmed to the canvas.
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t pixel);
    // Lays colour over the pixel with the given opacity (0 .. 1).
    void Blend(int32_t x, int32_t y, const Rgb& colour, double opacity);

  private:
    int32_t width_;
    int32_t height_;
    std::vector<uint32_t> pixels_;
};
