#include "exui/win32/Painting.h"

#include "exui/Palette.h"
#include "exui/win32/Layer.h"
#include "platform/GbkCodec.h"
#include "platform/win32/WideText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace exui::win32 {
namespace {

// Every colour comes from the palette the Qt kit paints from as well.
using namespace palette;

constexpr int kButtonRadius = 3;
constexpr int kImageSkinSize = 32;

constexpr wchar_t kEllipsis = 0x2026;

// The 1 px frame along the edge pixels of rect inset by inset (QPainter's
// drawRect of rect.adjusted(inset, inset, -1 - inset, -1 - inset)).
void FillEdgeFrame(Layer& layer, const RECT& rect, Rgba colour, int inset = 0) {
  const LONG left = rect.left + inset, top = rect.top + inset, right = rect.right - inset, bottom = rect.bottom - inset;
  const Paint paint = Solid(colour);
  layer.FillBox({left, top, right, top + 1}, paint);
  layer.FillBox({left, bottom - 1, right, bottom}, paint);
  layer.FillBox({left, top + 1, left + 1, bottom - 1}, paint);
  layer.FillBox({right - 1, top + 1, right, bottom - 1}, paint);
}

// A Qt gradient from a rect's top row to its bottom row (topLeft to
// bottomLeft).
Paint RowGradient(const RECT& rect, Rgba top, Rgba bottom) {
  return VerticalGradient(rect.top, rect.bottom - 1, top, bottom);
}

bool IsFaceInstalled(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  HDC memory = CreateCompatibleDC(nullptr);  // no display needed to list fonts
  bool found = false;
  EnumFontFamiliesExW(
      memory, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
        *reinterpret_cast<bool*>(found) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  DeleteDC(memory);
  return found;
}

const wchar_t* FaceToUse(const std::wstring& asked) {
  static const std::wstring defaultFace = ToWide(DefaultFace());
  static const std::wstring standIn(std::begin(kStandInFace), std::end(kStandInFace) - 1);
  static const bool defaultIsInstalled = IsFaceInstalled(defaultFace.c_str());
  return asked == defaultFace && !defaultIsInstalled ? standIn.c_str() : asked.c_str();
}

// The head of text that can show in width pixels, ending in an ellipsis
// when more of the text follows, so that a text of megabytes is never laid
// out whole. A surrogate pair is never split.
std::wstring HeadThatCanShow(const std::wstring& text, int width) {
  const std::size_t bound = CharactersThatCanShow(width);
  if (text.size() <= bound) return text;
  std::size_t head = bound;
  if (text[head - 1] >= 0xD800 && text[head - 1] <= 0xDBFF) --head;
  return text.substr(0, head) + kEllipsis;
}

// What of text shows on one line of width pixels in the font selected into
// dc: all of it when it fits, else as many of its first characters as fit
// before a "…" (Qt's elidedText; GDI's own DT_END_ELLIPSIS puts three dots).
std::wstring ElidedToWidth(HDC dc, std::wstring text, int width) {
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  if (extent.cx <= width) return text;
  if (!text.empty() && text.back() == kEllipsis) text.pop_back();
  SIZE ellipsis{};
  GetTextExtentPoint32W(dc, &kEllipsis, 1, &ellipsis);
  int fit = 0;
  GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()),
                        std::max(0, width - static_cast<int>(ellipsis.cx)), &fit, nullptr, &extent);
  std::size_t head = static_cast<std::size_t>(std::max(0, fit));
  if (head > 0 && text[head - 1] >= 0xD800 && text[head - 1] <= 0xDBFF) --head;
  return text.substr(0, head) + kEllipsis;
}

UINT TextFormat(Alignment alignment) {
  UINT format = DT_SINGLELINE | DT_NOPREFIX;
  format |= (alignment & kAlignRight) ? DT_RIGHT : (alignment & kAlignHCenter) ? DT_CENTER : DT_LEFT;
  format |= (alignment & kAlignTop) ? DT_TOP : (alignment & kAlignBottom) ? DT_BOTTOM : DT_VCENTER;
  return format;
}

// How much of each pixel of a width x height box the text, elided to the
// box's width, covers (0..255):
// GDI draws it white on black, anti-aliased, and the grey it leaves is the
// coverage. GDI blends text with nothing, so the opacities are applied to
// this mask afterwards.
std::vector<std::uint8_t> TextCoverage(const std::wstring& text, HFONT font, UINT format, int width, int height) {
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height, 0);
  std::uint32_t* pixels = nullptr;
  HBITMAP bitmap = CreatePixelBitmap(width, height, &pixels);
  if (bitmap == nullptr) return coverage;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT box{0, 0, width, height};
  const std::wstring shown = ElidedToWidth(dc, text, width);
  DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &box, format);
  GdiFlush();
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    const std::uint32_t p = pixels[i];
    // Grey for whole-pixel anti-aliasing; the mean where a system draws
    // sub-pixel (ClearType) text.
    coverage[i] = static_cast<std::uint8_t>((((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3);
  }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return coverage;
}

RECT Union(const RECT& a, const RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The square of side size centred in rect (a picture placed as the Qt
// controls place theirs: at half the room left over, rounded down).
POINT CentredOrigin(const RECT& rect, int size) {
  return {rect.left + (rect.right - rect.left - size) / 2, rect.top + (rect.bottom - rect.top - size) / 2};
}

// A shape drawn in a picture's own units (0..32), placed at origin and
// scaled to the device.
Shape Placed(Shape shape, POINT origin, double scale) {
  return [shape = std::move(shape), x0 = double(origin.x), y0 = double(origin.y), scale](double x, double y) {
    return shape((x - x0) / scale, (y - y0) / scale) * scale;
  };
}

}  // namespace

std::wstring ToWide(const Text& gbk) {
  std::wstring wide;
  win::ToWide(CP_UTF8, win::GbkToUtf8(gbk), wide);
  return wide;
}

bool ToGbk(const std::wstring& wide, Text& gbk) {
  gbk.clear();
  bool exact = true;
  std::size_t index = 0;
  while (index < wide.size()) {
    const wchar_t unit = wide[index];
    const bool pair = unit >= 0xD800 && unit <= 0xDBFF && index + 1 < wide.size() && wide[index + 1] >= 0xDC00 &&
                      wide[index + 1] <= 0xDFFF;
    const std::wstring_view character(wide.data() + index, pair ? 2 : 1);
    std::string bytes;
    // Windows puts private-use characters into GBK's user-defined codes,
    // which the program's texts never hold.
    if (!win::IsPrivateUse(static_cast<char32_t>(unit)) && win::FromWide(936, character, bytes)) {
      gbk += bytes;
    } else {
      gbk += win::kUnrepresentableInGbk;
      exact = false;
    }
    index += character.size();
  }
  return exact;
}

std::size_t CharactersThatCanShow(int width) { return static_cast<std::size_t>(std::max(0, width)) + 1; }

std::wstring WideHead(std::string_view gbk, std::size_t characters) {
  const std::size_t end = GbkHeadLength(gbk, characters);
  std::wstring head = ToWide(Text(gbk.substr(0, end)));
  if (end < gbk.size()) head += kEllipsis;
  return head;
}

HFONT CreateFontOf(const FontValue& font) {
  const std::wstring face = ToWide(font.face);
  return CreateFontW(-std::max(1, font.size), 0, 0, 0, font.style == kStyleBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, FaceToUse(face));
}

void DrawFontText(HDC dc, const RECT& rect, Alignment alignment, const std::wstring& text, const FontValue& font,
                  unsigned colour) {
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  const bool shadow = font.hasShadow() && font.shadowOpacity > 0;
  if (text.empty() || width <= 0 || height <= 0 || (font.textOpacity <= 0 && !shadow)) return;
  HFONT gdiFont = CreateFontOf(font);
  const std::vector<std::uint8_t> coverage =
      TextCoverage(HeadThatCanShow(text, width), gdiFont, TextFormat(alignment), width, height);
  DeleteObject(gdiFont);

  RECT shadowRect = rect;
  OffsetRect(&shadowRect, font.shadowX(), font.shadowY());
  Layer layer(shadow ? Union(rect, shadowRect) : rect);
  if (shadow)
    layer.DrawMask(coverage, width, shadowRect.left, shadowRect.top, ColourOf(font.shadowColour, font.shadowOpacity));
  layer.DrawMask(coverage, width, rect.left, rect.top, ColourOf(colour, font.textOpacity));
  layer.Compose(dc);
}

void PaintWindowSkin(HDC dc, const RECT& rect, int stripHeight) {
  Layer layer(rect);
  layer.FillBox(rect, RowGradient(rect, kWindowTop, kWindowBottom));
  // The top strip a shade lighter, closed by a faint green rule.
  const RECT strip{rect.left, rect.top, rect.right, rect.top + stripHeight};
  layer.FillBox(strip, RowGradient(strip, kStripTop, kWindowTop));
  layer.FillBox({rect.left + 12, strip.bottom - 1, rect.right - 12, strip.bottom}, Solid(kStripRule));
  FillEdgeFrame(layer, rect, kFrameOuter);
  FillEdgeFrame(layer, rect, kFrameInner, 1);
  layer.Compose(dc);
}

void PaintButtonSkin(HDC dc, const RECT& rect, ButtonLook look) {
  const ButtonColours& colours = look == ButtonLook::Hover     ? kButtonHover
                                 : look == ButtonLook::Pressed ? kButtonPressed
                                                               : kButtonNormal;
  const double left = rect.left + 0.5, boxTop = rect.top + 0.5, right = rect.right - 0.5;
  const Shape box = RoundedRectangle(left, boxTop, right, rect.bottom - 0.5, kButtonRadius);
  Layer layer(rect);
  layer.Draw(box, RowGradient(rect, colours.top, colours.bottom));
  layer.Draw(Outline(box, 1), Solid(colours.border));
  if (look != ButtonLook::Pressed)  // a thin highlight along the top edge
    layer.Draw(Line(left + 3, boxTop + 1.5, right - 3, boxTop + 1.5, 1, false), Solid(kButtonHighlight));
  layer.Compose(dc);
}

void PaintEditFrame(HDC dc, const RECT& rect, bool focused) {
  const Shape box = RoundedRectangle(rect.left + 0.5, rect.top + 0.5, rect.right - 0.5, rect.bottom - 0.5, 2);
  Layer layer(rect);
  layer.Draw(box, Solid(kEditBackground));
  layer.Draw(Outline(box, 1), Solid(focused ? kEditFrameFocused : kEditFrame));
  layer.Compose(dc);
}

void PaintListFrame(HDC dc, const RECT& rect) {
  Layer layer(rect);
  FillEdgeFrame(layer, rect, kEditFrame);
  layer.Compose(dc);
}

void PaintListBackground(HDC dc, const RECT& rect) {
  Layer layer(rect);
  layer.FillBox(rect, Solid(kListBackground));
  layer.Compose(dc);
}

void PaintHeaderSection(HDC dc, const RECT& rect) {
  Layer layer(rect);
  // The Qt header's gradient runs to the header's full height, not its last row.
  layer.FillBox(rect, VerticalGradient(rect.top, rect.bottom, kHeaderTop, kHeaderBottom));
  layer.FillBox({rect.left, rect.bottom - 1, rect.right, rect.bottom}, Solid(kHeaderSeparator));
  // The separator spares 8 px above and below, as the Qt header's does.
  layer.FillBox({rect.right - 1, rect.top + 8, rect.right, rect.bottom - 8}, Solid(kHeaderSeparator));
  layer.Compose(dc);
}

void PaintListRow(HDC dc, const RECT& rect, bool hovered, bool selected) {
  Layer layer(rect);
  layer.FillBox(rect, Solid(kListBackground));
  if (selected) {
    layer.FillBox(rect, Solid(kListSelectedRow));
    const Paint edge = Solid(kListSelectedEdge);
    layer.FillBox({rect.left, rect.top, rect.right, rect.top + 1}, edge);
    layer.FillBox({rect.left, rect.bottom - 1, rect.right, rect.bottom}, edge);
  } else if (hovered) {
    layer.FillBox(rect, Solid(kListHoverRow));
  }
  layer.Compose(dc);
}

void PaintImageSkin(HDC dc, const RECT& rect, ImageSkin skin, ButtonLook look) {
  if (skin == ImageSkin::None) return;
  const POINT origin = CentredOrigin(rect, kImageSkinSize);
  const RECT picture{origin.x, origin.y, origin.x + kImageSkinSize, origin.y + kImageSkinSize};
  Layer layer(picture);
  if (look != ButtonLook::Normal) {
    const bool close = skin == ImageSkin::Close;
    Rgba fill = close ? kCloseHover : kPlateHover;
    if (look == ButtonLook::Pressed) fill = close ? kClosePressed : kPlatePressed;
    layer.Draw(Placed(RoundedRectangle(2.5, 2.5, 29.5, 29.5, 4), origin, 1), Solid(fill));
  }
  const double shift = look == ButtonLook::Pressed ? 1 : 0;
  const Rgba glyph = look == ButtonLook::Normal ? kGlyph : kGlyphLit;
  constexpr double kPen = 2.2;
  // The glyph's shadow, then the glyph, like every text of the kit.
  for (const auto& [offset, colour] : {std::pair{1.0, kGlyphShadow}, std::pair{0.0, glyph}}) {
    const double d = offset + shift;
    const Shape shape = skin == ImageSkin::Minimise ? Line(10 + d, 21 + d, 22 + d, 21 + d, kPen, true)
                                                    : Union({Line(10.5 + d, 10.5 + d, 21.5 + d, 21.5 + d, kPen, true),
                                                             Line(21.5 + d, 10.5 + d, 10.5 + d, 21.5 + d, kPen, true)});
    layer.Draw(Placed(shape, origin, 1), Solid(colour));
  }
  layer.Compose(dc);
}

// A green gear-like ring round a dark core with a "K", on a transparent
// ground, drawn in 32 units scaled to size.
void PaintEmblem(HDC dc, const RECT& rect, int size) {
  if (size <= 0) return;
  const POINT origin = CentredOrigin(rect, size);
  const double scale = size / 32.0;
  constexpr int kTeeth = 8;
  std::vector<Shape> ring{Circle(16, 16, 11.5)};
  for (int tooth = 0; tooth < kTeeth; ++tooth)
    ring.push_back(Rotated(RoundedRectangle(13.5, 0.5, 18.5, 6.5, 1), 16, 16, tooth * 360.0 / kTeeth));
  const Shape k = Union({Line(13, 11.5, 13, 20.5, 2.2, true), Line(19, 11.5, 13.6, 16, 2.2, true),
                         Line(14.5, 15.2, 19, 20.5, 2.2, true)});

  Layer layer({origin.x, origin.y, origin.x + size, origin.y + size});
  layer.Draw(Placed(Union(std::move(ring)), origin, scale), Solid(Accent()));
  layer.Draw(Placed(Circle(16, 16, 8.5), origin, scale),
             RadialGradient(origin.x + 14 * scale, origin.y + 13 * scale, 10 * scale, kEmblemCoreLit, kEmblemCoreRim));
  layer.Draw(Placed(k, origin, scale), Solid(Accent()));
  layer.Compose(dc);
}

}  // namespace exui::win32
