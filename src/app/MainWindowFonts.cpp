/*
 * Builds the window's font values through one helper that fixes the face, anti-aliased shadow
 * rendering and a black shadow, so each role differs only in size, style, text opacity, shadow
 * offset and shadow opacity.
 */
#include "app/MainWindowFonts.h"

namespace {

constexpr unsigned kBlack = 0;

// The one shadow value is packed as both the horizontal and the vertical offset.
exui::FontValue Font(int size, int style, int textOpacity, int shadow, int shadowOpacity) {
  return exui_shengchengziti_qitamingling(exui::kDefaultFace, size, style, textOpacity,
                                          exui::kRenderAntialiasedShadow, exui::PackShadowOffset(shadow, shadow),
                                          kBlack, shadowOpacity);
}

}  // namespace

exui::FontValue ButtonFont() { return Font(15, exui::kStyleBold, 254, 2, 185); }
exui::FontValue LabelFont() { return Font(16, exui::kStyleBold, 255, 2, 247); }
exui::FontValue SmallFont() { return Font(14, exui::kStyleBold, 254, 2, 185); }
exui::FontValue HeaderFont() { return Font(18, exui::kStyleBold, 254, 1, 185); }
exui::FontValue CellFont() { return Font(16, exui::kStyleRegular, 255, 1, 255); }
