// The kit's eight-part font value, and its command that builds one.
#pragma once

#include "runtime/Text.h"

#include <cstdint>

namespace exui {

// The face every text is drawn in unless told otherwise, GBK.
inline const Text& DefaultFace() {
  static const Text face = Gbk("微软雅黑");
  return face;
}
// The installed face of the same design that stands in for the default
// face where it is missing (neither fontconfig nor Wine has an alias for it).
inline constexpr char kStandInFace[] = "WenQuanYi Micro Hei";
inline constexpr int kStyleRegular = 0;
inline constexpr int kStyleBold = 1;
// Anti-aliased text drawn twice: first the shadow, moved by the shadow offset
// and at the shadow opacity, then the text itself. Any other mode draws the
// text once, anti-aliased, without a shadow.
inline constexpr int kRenderAntialiasedShadow = 7;

// Shadow offset word: x in the low 16 bits, y in the high 16 bits, each a
// signed 16-bit number of pixels.
constexpr int PackShadowOffset(int x, int y) {
  return static_cast<int>((static_cast<std::uint32_t>(x) & 0xFFFFu) | (static_cast<std::uint32_t>(y) & 0xFFFFu) << 16);
}
constexpr int ShadowOffsetX(int packed) { return static_cast<std::int16_t>(packed & 0xFFFF); }
constexpr int ShadowOffsetY(int packed) {
  return static_cast<std::int16_t>((static_cast<std::uint32_t>(packed) >> 16) & 0xFFFF);
}

struct FontValue {
  Text face = DefaultFace();  // GBK face name
  int size = 14;              // em height in pixels
  int style = kStyleRegular;
  int textOpacity = 255;  // 0..255
  int renderingMode = kRenderAntialiasedShadow;
  int shadowOffset = PackShadowOffset(1, 1);
  unsigned shadowColour = 0;  // COLORREF
  int shadowOpacity = 185;    // 0..255

  int shadowX() const { return ShadowOffsetX(shadowOffset); }
  int shadowY() const { return ShadowOffsetY(shadowOffset); }
  bool hasShadow() const { return renderingMode == kRenderAntialiasedShadow; }
  bool operator==(const FontValue&) const = default;
};

}  // namespace exui

// The parts in this order: face, size, style, text opacity, rendering mode,
// shadow offset, shadow colour, shadow opacity.
exui::FontValue exui_shengchengziti_qitamingling(const Text& face, int size, int style, int textOpacity,
                                                 int renderingMode, int shadowOffset, unsigned shadowColour,
                                                 int shadowOpacity);
