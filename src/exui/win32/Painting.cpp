// First, plain GDI version: solid fills and single-pass text.
#include "exui/win32/Painting.h"

#include "platform/win32/WideText.h"

namespace exui::win32 {
namespace {

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void Frame(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FrameRect(dc, &rect, brush);
  DeleteObject(brush);
}

}  // namespace

std::wstring ToWide(const Text& gbk) {
  std::wstring wide;
  if (!win::ToWide(936, gbk, wide)) {
    wide.clear();
    for (unsigned char byte : gbk) wide += byte < 0x80 ? wchar_t(byte) : wchar_t(0xFFFD);
  }
  return wide;
}

bool ToGbk(const std::wstring& wide, Text& gbk) { return win::FromWide(936, wide, gbk); }

HFONT CreateFontOf(const FontValue& font) {
  return CreateFontW(-font.size, 0, 0, 0, font.style == kStyleBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH,
                     ToWide(font.face).c_str());
}

void DrawFontText(HDC dc, const RECT& rect, Alignment alignment, const std::wstring& text, const FontValue& font,
                  unsigned colour) {
  UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
  format |= (alignment & kAlignRight) ? DT_RIGHT : (alignment & kAlignHCenter) ? DT_CENTER : DT_LEFT;
  format |= (alignment & kAlignTop) ? DT_TOP : (alignment & kAlignBottom) ? DT_BOTTOM : DT_VCENTER;
  HFONT gdiFont = CreateFontOf(font);
  HGDIOBJ old = SelectObject(dc, gdiFont);
  SetBkMode(dc, TRANSPARENT);
  RECT place = rect;
  if (font.hasShadow()) {
    SetTextColor(dc, font.shadowColour);
    RECT shadow = rect;
    OffsetRect(&shadow, font.shadowX(), font.shadowY());
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &shadow, format);
  }
  SetTextColor(dc, colour);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, format);
  SelectObject(dc, old);
  DeleteObject(gdiFont);
}

void PaintWindowSkin(HDC dc, const RECT& rect, int stripHeight) {
  Fill(dc, rect, RGB(20, 22, 26));
  RECT strip{rect.left, rect.top, rect.right, rect.top + stripHeight};
  Fill(dc, strip, RGB(34, 38, 43));
  Frame(dc, rect, RGB(0, 0, 0));
}

void PaintButtonSkin(HDC dc, const RECT& rect, ButtonLook look) {
  Fill(dc, rect,
       look == ButtonLook::Pressed ? RGB(30, 36, 33)
       : look == ButtonLook::Hover ? RGB(55, 64, 60)
                                   : RGB(44, 49, 54));
  Frame(dc, rect, look == ButtonLook::Normal ? RGB(82, 94, 86) : RGB(43, 249, 38));
}

void PaintEditFrame(HDC dc, const RECT& rect, bool focused) {
  Fill(dc, rect, RGB(8, 10, 12));
  Frame(dc, rect, focused ? RGB(43, 249, 38) : RGB(70, 84, 74));
}

void PaintListFrame(HDC dc, const RECT& rect) { Frame(dc, rect, RGB(70, 84, 74)); }

void PaintHeaderSection(HDC dc, const RECT& rect) {
  Fill(dc, rect, RGB(34, 38, 43));
  Frame(dc, rect, RGB(70, 80, 74));
}

void PaintListRow(HDC dc, const RECT& rect, bool hovered, bool selected) {
  Fill(dc, rect, selected ? RGB(18, 60, 20) : hovered ? RGB(17, 40, 19) : RGB(16, 18, 21));
}

void PaintImageSkin(HDC dc, const RECT& rect, ImageSkin skin, ButtonLook look) {
  if (skin == ImageSkin::None) return;
  if (look != ButtonLook::Normal) Fill(dc, rect, skin == ImageSkin::Close ? RGB(196, 43, 28) : RGB(60, 64, 68));
  const int x = (rect.left + rect.right) / 2 - 16, y = (rect.top + rect.bottom) / 2 - 16;
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(200, 210, 204));
  HGDIOBJ old = SelectObject(dc, pen);
  if (skin == ImageSkin::Minimise) {
    MoveToEx(dc, x + 10, y + 21, nullptr);
    LineTo(dc, x + 22, y + 21);
  } else {
    MoveToEx(dc, x + 10, y + 10, nullptr);
    LineTo(dc, x + 22, y + 22);
    MoveToEx(dc, x + 21, y + 10, nullptr);
    LineTo(dc, x + 9, y + 22);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

void PaintEmblem(HDC dc, const RECT& rect, int size) {
  const int x = (rect.left + rect.right - size) / 2, y = (rect.top + rect.bottom - size) / 2;
  HBRUSH brush = CreateSolidBrush(RGB(43, 249, 38));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  Ellipse(dc, x, y, x + size, y + size);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
}

}  // namespace exui::win32
