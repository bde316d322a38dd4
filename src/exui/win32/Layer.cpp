/*
 * Rasterises shapes given as signed distance functions into a premultiplied pixel buffer, then
 * lays that buffer onto a GDI device context. The Paint and Shape factories return closures that
 * are combined through Union, Outline and Rotated. Draw measures each pixel's coverage within the
 * clipped bounds and hands it to Blend, which composites source-over into pixels_; FillBox and
 * DrawMask feed Blend in the same way, with whole-pixel or mask coverage. Compose comes last: an
 * all-opaque buffer is copied straight to the device, and any other buffer is alpha-blended
 * through a temporary DIB section.
 */
#include "exui/win32/Layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace exui::win32 {
namespace {

// A pixel whose centre lies this far from a shape's edge is wholly in or
// out of it (half the pixel's diagonal).
constexpr double kHalfDiagonal = 0.7072;
// Samples per pixel side where a pixel straddles an edge.
constexpr int kSamples = 8;

// The part of the pixel at (x, y) inside shape: the pixel's area sampled
// where an edge crosses it, as Qt's rasteriser measures coverage.
double Coverage(const Shape& shape, int x, int y) {
  // The distance at the pixel's centre settles most pixels at once. Only pixels whose centre lies
  // within half a diagonal of the edge get sampled; for example, a centre 2 px outside yields 0.
  const double centre = shape(x + 0.5, y + 0.5);
  if (centre >= kHalfDiagonal) return 0;
  if (centre <= -kHalfDiagonal) return 1;
  int inside = 0;
  // An 8×8 grid of sub-pixel centres; coverage is the share of them with negative distance, so 16
  // of 64 inside gives 0.25.
  for (int i = 0; i < kSamples; ++i)
    for (int j = 0; j < kSamples; ++j) inside += shape(x + (i + 0.5) / kSamples, y + (j + 0.5) / kSamples) < 0;
  return double(inside) / (kSamples * kSamples);
}

BITMAPINFO PixelBitmapInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: the first row is the top one
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// t is clamped, so a gradient holds its end colours beyond its range. Each channel is rounded:
// mixing 0 and 255 at t = 0.5 gives lround(127.5) = 128.
Rgba Mix(Rgba from, Rgba to, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace

Paint Solid(Rgba colour) {
  return [colour](double, double) { return colour; };
}

Paint VerticalGradient(double y0, double y1, Rgba top, Rgba bottom) {
  // When y1 is not below y0, t is 0 everywhere and the whole paint is the top colour.
  return [=](double, double y) { return Mix(top, bottom, y1 > y0 ? (y - y0) / (y1 - y0) : 0.0); };
}

Paint RadialGradient(double cx, double cy, double radius, Rgba inner, Rgba outer) {
  return [=](double x, double y) { return Mix(inner, outer, std::hypot(x - cx, y - cy) / radius); };
}

Shape RoundedRectangle(double left, double top, double right, double bottom, double radius) {
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  // hx and hy are the half-extents of the inner box whose corners the radius rounds off.
  const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
  return [=](double x, double y) {
    const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    // Outside the inner box this is the distance to its nearest point minus the radius; inside it
    // is the negative distance to the nearest side. Example: box 0..10 with radius 0 at (5, 5)
    // gives qx = qy = -5 and a result of -5.
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
  };
}

Shape Circle(double cx, double cy, double radius) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape Line(double ax, double ay, double bx, double by, double width, bool roundCaps) {
  const double dx = bx - ax, dy = by - ay;
  const double length = std::hypot(dx, dy);
  // A zero-length line takes the x axis as its direction, so a round cap becomes a circle of half
  // the width about a, and a square cap becomes a square of side width.
  const double ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
  const double half = width / 2;
  return [=](double x, double y) {
    // Along and across the line, from its start.
    const double along = (x - ax) * ux + (y - ay) * uy;
    const double across = -(x - ax) * uy + (y - ay) * ux;
    if (roundCaps) {
      // Round caps measure the distance to the nearest point of the segment, less half the width.
      const double t = std::clamp(along, 0.0, length);
      return std::hypot(along - t, across) - half;
    }
    // Square caps treat the line as a box length + width long and width wide, centred on the
    // segment's midpoint in along/across coordinates.
    const double qx = std::abs(along - length / 2) - (length / 2 + half), qy = std::abs(across) - half;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0);
  };
}

Shape Outline(Shape shape, double width) {
  // The absolute distance turns the edge into the centre of a band: points within width/2 of the
  // edge count as inside.
  return [shape = std::move(shape), width](double x, double y) { return std::abs(shape(x, y)) - width / 2; };
}

Shape Union(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](double x, double y) {
    // With no shapes, every point stays at HUGE_VAL, so nothing is covered.
    double nearest = HUGE_VAL;
    for (const Shape& shape : shapes) nearest = std::min(nearest, shape(x, y));
    return nearest;
  };
}

Shape Rotated(Shape shape, double cx, double cy, double degrees) {
  const double angle = degrees * std::numbers::pi / 180;
  const double c = std::cos(angle), s = std::sin(angle);
  return [=, shape = std::move(shape)](double x, double y) {
    // The point turned back, into the shape's own frame.
    const double px = x - cx, py = y - cy;
    // The inverse turn is applied to the point. At 90°, the point one pixel right of the centre
    // samples the shape one pixel above it, so the shape's top appears on the right: a clockwise
    // turn with y pointing down.
    return shape(cx + px * c + py * s, cy - px * s + py * c);
  };
}

HBITMAP CreatePixelBitmap(int width, int height, std::uint32_t** pixels) {
  const BITMAPINFO info = PixelBitmapInfo(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  *pixels = static_cast<std::uint32_t*>(bits);
  return bitmap;
}

// Negative extents clamp to an empty layer. Pixels start at 0, which is transparent.
Layer::Layer(const RECT& area)
    : area_(area),
      width_(std::max<int>(0, area.right - area.left)),
      height_(std::max<int>(0, area.bottom - area.top)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

// x and y must lie within area_, since the index is unchecked; every caller clips first. alpha is
// the colour's alpha scaled by coverage, so a = 200 at coverage 0.5 gives 100.
void Layer::Blend(int x, int y, Rgba colour, double coverage) {
  const int alpha = static_cast<int>(std::lround(colour.a * std::clamp(coverage, 0.0, 1.0)));
  if (alpha <= 0) return;
  std::uint32_t& pixel = pixels_[static_cast<std::size_t>(y - area_.top) * width_ + (x - area_.left)];
  if (alpha == 255) {
    // At full alpha, premultiplied and plain colour agree, so the pixel is simply replaced.
    pixel = 0xFF000000u | static_cast<std::uint32_t>(colour.r << 16 | colour.g << 8 | colour.b);
    return;
  }
  const int keep = 255 - alpha;
  auto part = [&](int shift, int source) {
    const int under = static_cast<int>((pixel >> shift) & 0xFF);
    // Premultiplied source-over: source × alpha plus under × (255 − alpha), divided by 255 with
    // rounding. For example, red 255 at alpha 100 over 0 gives (25500 + 127) / 255 = 100.
    return static_cast<std::uint32_t>((source * alpha + under * keep + 127) / 255) << shift;
  };
  pixel = part(24, 255) | part(16, colour.r) | part(8, colour.g) | part(0, colour.b);
}

void Layer::Draw(const Shape& shape, const Paint& paint, const RECT& bounds) {
  // Clipping to area_ keeps Blend's index inside the buffer.
  const LONG left = std::max(bounds.left, area_.left), right = std::min(bounds.right, area_.right);
  const LONG top = std::max(bounds.top, area_.top), bottom = std::min(bounds.bottom, area_.bottom);
  for (LONG y = top; y < bottom; ++y) {
    for (LONG x = left; x < right; ++x) {
      const double coverage = Coverage(shape, x, y);
      if (coverage > 0) Blend(x, y, paint(x + 0.5, y + 0.5), coverage);
    }
  }
}

void Layer::FillBox(const RECT& box, const Paint& paint) {
  const LONG left = std::max(box.left, area_.left), right = std::min(box.right, area_.right);
  const LONG top = std::max(box.top, area_.top), bottom = std::min(box.bottom, area_.bottom);
  for (LONG y = top; y < bottom; ++y) {
    // The paint is sampled once per row at the left edge, so any horizontal variation is dropped.
    const Rgba colour = paint(left + 0.5, y + 0.5);
    for (LONG x = left; x < right; ++x) Blend(x, y, colour, 1);
  }
}

void Layer::DrawMask(const std::vector<std::uint8_t>& mask, int maskWidth, int left, int top, Rgba colour) {
  if (maskWidth <= 0 || colour.a == 0) return;
  // Integer division drops a trailing partial row of the mask.
  const int maskHeight = static_cast<int>(mask.size()) / maskWidth;
  const int fromY = std::max<int>(top, area_.top), toY = std::min<int>(top + maskHeight, area_.bottom);
  const int fromX = std::max<int>(left, area_.left), toX = std::min<int>(left + maskWidth, area_.right);
  for (int y = fromY; y < toY; ++y) {
    for (int x = fromX; x < toX; ++x) {
      // The index is relative to the mask's own origin, not to the clipped start.
      const std::uint8_t coverage = mask[static_cast<std::size_t>(y - top) * maskWidth + (x - left)];
      if (coverage != 0) Blend(x, y, colour, coverage / 255.0);
    }
  }
}

void Layer::Compose(HDC dc) const {
  // An empty layer composes nothing, and no zero-sized bitmap is made.
  if (width_ == 0 || height_ == 0) return;
  // An opaque layer (the window's ground) is copied: blending would cost
  // several times more for the same pixels.
  if (std::all_of(pixels_.begin(), pixels_.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; })) {
    const BITMAPINFO info = PixelBitmapInfo(width_, height_);
    SetDIBitsToDevice(dc, area_.left, area_.top, width_, height_, 0, 0, 0, height_, pixels_.data(), &info,
                      DIB_RGB_COLORS);
    return;
  }
  std::uint32_t* bits = nullptr;
  HBITMAP bitmap = CreatePixelBitmap(width_, height_, &bits);
  if (bitmap == nullptr) return;
  std::copy(pixels_.begin(), pixels_.end(), bits);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  // AC_SRC_ALPHA takes each source pixel as premultiplied; the constant alpha of 255 leaves it
  // unscaled.
  const BLENDFUNCTION over{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(dc, area_.left, area_.top, width_, height_, source, 0, 0, width_, height_, over);
  // The old bitmap goes back into the DC before the DC and the section are deleted.
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(bitmap);
}

}  // namespace exui::win32
