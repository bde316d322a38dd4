// A white 32-bit bitmap to draw into and read back, as the controls' own
// off-screen bitmaps are drawn.
#pragma once

#include "exui/win32/Layer.h"

#include <cstdint>
#include <ostream>
#include <vector>

struct Pixel {
  int r = 0, g = 0, b = 0;
  bool operator==(const Pixel&) const = default;
};

// Bounding box of a set of pixels; empty (right <= left) when none.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  bool empty() const { return right < left; }
  void add(int x, int y) {
    left = x < left ? x : left;
    top = y < top ? y : top;
    right = x > right ? x : right;
    bottom = y > bottom ? y : bottom;
  }
};

class Canvas {
 public:
  Canvas(int width, int height, Pixel ground = {255, 255, 255}) : width_(width), height_(height) {
    bitmap_ = exui::win32::CreatePixelBitmap(width, height, &bits_);
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bitmap_);
    const auto colour = static_cast<std::uint32_t>(ground.r << 16 | ground.g << 8 | ground.b);
    for (int i = 0; i < width * height; ++i) bits_[i] = colour;
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  RECT rect() const { return {0, 0, width_, height_}; }

  Pixel at(int x, int y) const {
    GdiFlush();
    const std::uint32_t p = bits_[y * width_ + x];
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
  }
  Box pixelsOf(Pixel colour) const {
    Box box;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (at(x, y) == colour) box.add(x, y);
    return box;
  }
  std::vector<std::uint32_t> pixels() const {
    GdiFlush();
    std::vector<std::uint32_t> rgb(bits_, bits_ + width_ * height_);
    for (auto& p : rgb) p &= 0xFFFFFF;
    return rgb;
  }

 private:
  int width_, height_;
  HBITMAP bitmap_;
  std::uint32_t* bits_;
  HDC dc_;
  HGDIOBJ old_;
};

// Each part within tolerance of the expected one (anti-aliasing and
// rounding differ by a step or two).
inline bool Near(Pixel a, Pixel b, int tolerance = 3) {
  auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}
