// The skin's palette, the one place its colours are written: both backends
// paint from it (Skin.cpp on Qt, win32/Painting.cpp on Win32).
#pragma once

#include "exui/Colour.h"

#include <algorithm>

namespace exui {

// A colour with opacity, each part 0..255.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

// A kit colour value (COLORREF) at an opacity.
constexpr Rgba ColourOf(unsigned colour, int opacity = 255) {
  return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
          static_cast<int>((colour >> 16) & 0xFF), std::clamp(opacity, 0, 255)};
}

namespace palette {

constexpr Rgba Accent(int opacity = 255) { return ColourOf(kAccentColour, opacity); }

// The window: its ground, the top strip's, the rule under the strip and the
// double frame.
inline constexpr Rgba kWindowTop{28, 31, 36};
inline constexpr Rgba kWindowBottom{12, 14, 17};
inline constexpr Rgba kStripTop{40, 45, 51};
inline constexpr Rgba kStripRule = Accent(60);
inline constexpr Rgba kFrameOuter{0, 0, 0};
inline constexpr Rgba kFrameInner{78, 96, 82};

// Buttons in their three looks: gradient top and bottom, border.
struct ButtonColours {
  Rgba top, bottom, border;
};
inline constexpr ButtonColours kButtonNormal{{58, 64, 70}, {30, 34, 38}, {82, 94, 86}};
inline constexpr ButtonColours kButtonHover{{72, 82, 78}, {38, 46, 42}, Accent(150)};
inline constexpr ButtonColours kButtonPressed{{20, 24, 22}, {40, 48, 44}, Accent(200)};
inline constexpr Rgba kButtonHighlight{255, 255, 255, 28};

// Captionless buttons' plates under the mouse and pressed, and their glyphs.
inline constexpr Rgba kCloseHover{196, 43, 28, 210};
inline constexpr Rgba kClosePressed{140, 24, 16, 230};
inline constexpr Rgba kPlateHover{255, 255, 255, 40};
inline constexpr Rgba kPlatePressed{0, 0, 0, 120};
inline constexpr Rgba kGlyph{200, 210, 204};
inline constexpr Rgba kGlyphLit{255, 255, 255};
inline constexpr Rgba kGlyphShadow{0, 0, 0, 185};

// The list and its header.
inline constexpr Rgba kListBackground{16, 18, 21, 235};
inline constexpr Rgba kListHoverRow = Accent(34);
inline constexpr Rgba kListSelectedRow = Accent(52);
inline constexpr Rgba kListSelectedEdge = Accent(150);
inline constexpr Rgba kHeaderTop{44, 50, 56};
inline constexpr Rgba kHeaderBottom{24, 27, 31};
inline constexpr Rgba kHeaderSeparator{70, 80, 74};

// Edit boxes (the list's frame as well).
inline constexpr Rgba kEditBackground{8, 10, 12, 220};
inline constexpr Rgba kEditFrame{70, 84, 74};
inline constexpr Rgba kEditFrameFocused = Accent(170);

// The emblem's core, from its lit point to its rim.
inline constexpr Rgba kEmblemCoreLit{52, 60, 56};
inline constexpr Rgba kEmblemCoreRim{14, 17, 16};

}  // namespace palette
}  // namespace exui
