// The kit's drawing on Win32: the skin of each control and the texts in
// their font values, into a device context. The controls' paint handlers
// only place things; every look is drawn here, to match the Qt kit's
// (exui/qt/Skin.cpp, exui/qt/TextDrawing.cpp, exui/qt/PictureEx.cpp)
// anti-aliased and with the same colours and opacities (see
// exui/win32/Layer.h for how).
// Built as karvenlo_exui_paint (Painting.cmake beside this file).
#pragma once

#include "exui/FontValue.h"
#include "exui/Kit.h"
#include "platform/win32/WindowsApi.h"
#include "runtime/Text.h"

#include <string>
#include <string_view>

namespace exui::win32 {

enum class ButtonLook { Normal, Hover, Pressed };

// GBK text as shown: converted with code page 936 whatever the system's
// locale; invalid bytes become U+FFFD.
std::wstring ToWide(const Text& gbk);
// What the user typed or pasted, back to GBK; false when a character has no
// GBK form (gbk then holds the text with '?' in its place, as the Qt kit's
// ToText gives it).
bool ToGbk(const std::wstring& wide, Text& gbk);

// How many characters can show on one line of width pixels: no glyph that
// shows is narrower than a pixel, so at most width of them, and one more
// tells that the text goes on.
std::size_t CharactersThatCanShow(int width);
// The first characters of a GBK text as a wide text, ending in "…" when more
// of it follows. Only that head is converted, so a cell of megabytes costs
// what a short one does.
std::wstring WideHead(std::string_view gbk, std::size_t characters);
// What of a GBK text can show on one line of width pixels, to hand to
// DrawFontText.
inline std::wstring ShownHead(std::string_view gbk, int width) { return WideHead(gbk, CharactersThatCanShow(width)); }

// The GDI font of a font value ("微软雅黑", or a Chinese sans face of the
// same kind where it is not installed), its size in pixels as the em height.
// The caller deletes it.
HFONT CreateFontOf(const FontValue& font);

// A text on one line in its font value, at the alignment within rect: the
// shadow first (moved by the shadow offset, at the shadow opacity), then the
// text at its opacity, each clipped to its rect. A text wider than rect ends
// in an ellipsis; only a head of it that can show is laid out, so a text of
// megabytes costs what a short one does.
void DrawFontText(HDC dc, const RECT& rect, Alignment alignment, const std::wstring& text, const FontValue& font,
                  unsigned colour);

void PaintWindowSkin(HDC dc, const RECT& rect, int stripHeight);
void PaintButtonSkin(HDC dc, const RECT& rect, ButtonLook look);
void PaintEditFrame(HDC dc, const RECT& rect, bool focused);
void PaintListFrame(HDC dc, const RECT& rect);
// The list's ground where it has no rows (translucent, over the window).
void PaintListBackground(HDC dc, const RECT& rect);
// The list's header (its titles in the header's font value) and its rows'
// backgrounds. A header section is its part of the header's gradient and
// bottom rule, with a separator at its right edge.
void PaintHeaderSection(HDC dc, const RECT& rect);
// A row's whole ground: the list's ground, then the hover or selected tint
// (the selected one with an edge above and below).
void PaintListRow(HDC dc, const RECT& rect, bool hovered, bool selected);
// A captionless button's picture, 32 x 32, centred in rect.
void PaintImageSkin(HDC dc, const RECT& rect, ImageSkin skin, ButtonLook look);
// The program's emblem, size x size, centred in rect.
void PaintEmblem(HDC dc, const RECT& rect, int size = 32);

}  // namespace exui::win32
