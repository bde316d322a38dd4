// An anti-aliased drawing surface for the kit's skins on Win32. GDI draws
// shapes without anti-aliasing and blends nothing, and Wine's GDI+ (gdiplus
// 8) ignores its anti-aliasing mode for lines and paths, so the skins are
// rasterised here: each shape is a signed distance (negative inside, in
// pixels); a pixel the shape's edge crosses is covered by the part of its
// area inside the shape, as Qt's anti-aliasing measures it. A layer collects shapes and texts in
// premultiplied colour and is laid onto a device context at the end with
// AlphaBlend, so what lies beneath shows through as it does in Qt.
#pragma once

#include "exui/Palette.h"
#include "platform/win32/WindowsApi.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace exui::win32 {

// Signed distance of a point (in the layer's device coordinates) to a shape.
using Shape = std::function<double(double x, double y)>;
// The colour of a shape at a point: a plain colour or a gradient.
using Paint = std::function<Rgba(double x, double y)>;

Paint Solid(Rgba colour);
// From top at y0 to bottom at y1, clamped beyond them (a vertical
// QLinearGradient from y0 to y1).
Paint VerticalGradient(double y0, double y1, Rgba top, Rgba bottom);
// From inner at (cx, cy) to outer at radius, clamped beyond it.
Paint RadialGradient(double cx, double cy, double radius, Rgba inner, Rgba outer);

// Axis-aligned rectangle from (left, top) to (right, bottom) with rounded
// corners of radius.
Shape RoundedRectangle(double left, double top, double right, double bottom, double radius = 0);
Shape Circle(double cx, double cy, double radius);
// A line of width from a to b; round caps, or square caps reaching half the
// width beyond the ends (Qt's default pen).
Shape Line(double ax, double ay, double bx, double by, double width, bool roundCaps);
// The band of width centred on the outline of shape (a pen along it).
Shape Outline(Shape shape, double width);
Shape Union(std::vector<Shape> shapes);
// shape turned by degrees about (cx, cy), clockwise on the screen (Qt's
// rotate()).
Shape Rotated(Shape shape, double cx, double cy, double degrees);

// A top-down 32-bit DIB section of width x height, its pixels (0xAARRGGBB)
// at *pixels; nullptr when it cannot be made. The caller deletes it.
HBITMAP CreatePixelBitmap(int width, int height, std::uint32_t** pixels);

class Layer {
 public:
  // A transparent layer over area of the device context's coordinates.
  explicit Layer(const RECT& area);

  // The shape in paint, over what the layer holds. Only pixels within
  // bounds (device coordinates) are looked at.
  void Draw(const Shape& shape, const Paint& paint, const RECT& bounds);
  void Draw(const Shape& shape, const Paint& paint) { Draw(shape, paint, area_); }
  // A box of whole pixels in paint, taken as varying along y only (a plain
  // colour or a vertical gradient): the skins' grounds, rules and frames,
  // without a shape's cost per pixel.
  void FillBox(const RECT& box, const Paint& paint);
  // A coverage mask (0..255 per pixel, maskWidth wide, its first pixel at
  // (left, top) in device coordinates) in colour, over what the layer holds.
  void DrawMask(const std::vector<std::uint8_t>& mask, int maskWidth, int left, int top, Rgba colour);

  // The layer laid onto dc at its area.
  void Compose(HDC dc) const;

 private:
  void Blend(int x, int y, Rgba colour, double coverage);

  RECT area_;
  int width_;
  int height_;
  // Premultiplied BGRA, as a 32-bit DIB holds it for AlphaBlend.
  std::vector<std::uint32_t> pixels_;
};

}  // namespace exui::win32
