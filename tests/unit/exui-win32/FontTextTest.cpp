// Texts in their font values: the shadow behind the text at its offset and
// opacity, the text at its opacity, the face and its stand-in, and the
// ellipsis of a text too wide.
#include "exui/win32/Painting.h"

#include "exui/Colour.h"

#include "tests/support/TestName.h"
#include "tests/unit/exui-win32/Canvas.h"

#include <gtest/gtest.h>

namespace {

using exui::FontValue;
using exui::win32::DrawFontText;

const wchar_t kBlock[] = L"\u2588";  // █: a full block leaves whole pixels of its colour
constexpr unsigned kGreen = exui::RgbColour(43, 249, 38);
constexpr unsigned kBlue = exui::RgbColour(0, 0, 255);

FontValue Font(int mode, int dx, int dy, int textOpacity = 255, int shadowOpacity = 255) {
  return FontValue{Gbk("微软雅黑"), 24,   exui::kStyleRegular, textOpacity, mode, exui::PackShadowOffset(dx, dy),
                   kBlue,          shadowOpacity};
}

struct ShadowCase {
  std::string name;
  int mode;
  int dx, dy;
};

class ShadowPlace : public testing::TestWithParam<ShadowCase> {};

// A full block in pure colours leaves a text-coloured area with a
// shadow-coloured rim exactly where the offset puts it.
TEST_P(ShadowPlace, ShadowLiesBehindTheTextAtItsOffset) {
  const ShadowCase& c = GetParam();
  Canvas canvas(80, 60);
  DrawFontText(canvas.dc(), canvas.rect(), exui::kAlignCenter, kBlock, Font(c.mode, c.dx, c.dy), kGreen);

  const Box text = canvas.pixelsOf({43, 249, 38});
  const Box shadow = canvas.pixelsOf({0, 0, 255});
  ASSERT_FALSE(text.empty());
  if (c.mode != exui::kRenderAntialiasedShadow) {
    EXPECT_TRUE(shadow.empty());
    return;
  }
  ASSERT_FALSE(shadow.empty());
  EXPECT_EQ(shadow.right, text.right + c.dx);
  EXPECT_EQ(shadow.bottom, text.bottom + c.dy);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShadowPlace,
                         testing::Values(ShadowCase{"mode 7 at 2 2", exui::kRenderAntialiasedShadow, 2, 2},
                                         ShadowCase{"mode 7 at 1 3", exui::kRenderAntialiasedShadow, 1, 3},
                                         ShadowCase{"other mode draws no shadow", 0, 2, 2}),
                         [](const testing::TestParamInfo<ShadowCase>& info) { return TestName(info.param.name); });

// The middle of the block, where the text alone covers the ground.
Pixel MiddleOfBlock(const FontValue& font, unsigned colour) {
  Canvas canvas(80, 60);
  DrawFontText(canvas.dc(), canvas.rect(), exui::kAlignCenter, kBlock, font, colour);
  return canvas.at(40, 30);
}

TEST(FontText, TextIsBlendedAtItsOpacity) {
  // Red at 128 over white.
  EXPECT_PRED3(Near, MiddleOfBlock(Font(0, 0, 0, 128), exui::RgbColour(255, 0, 0)), (Pixel{255, 127, 127}), 2);
}

TEST(FontText, ShadowIsBlendedAtItsOpacityUnderAClearText) {
  // The text clear, so the blue shadow at 100 alone shows.
  EXPECT_PRED3(Near, MiddleOfBlock(Font(7, 1, 1, 0, 100), kGreen), (Pixel{155, 155, 255}), 2);
}

TEST(FontText, NothingIsDrawnAtOpacityZero) {
  Canvas canvas(80, 60);
  const auto before = canvas.pixels();
  DrawFontText(canvas.dc(), canvas.rect(), exui::kAlignCenter, L"物品名", Font(7, 1, 1, 0, 0), kGreen);
  EXPECT_EQ(canvas.pixels(), before);
}

// Under Wine "微软雅黑" is missing and the stand-in face draws; on Windows the
// face itself does. These tests have run under Wine only.
TEST(FontText, AskedFaceHasAChineseStandInAtThePixelSize) {
  const FontValue font;  // "微软雅黑", 14 px
  HFONT gdiFont = exui::win32::CreateFontOf(font);
  Canvas canvas(4, 4);
  HGDIOBJ old = SelectObject(canvas.dc(), gdiFont);
  WORD glyph = 0;
  GetGlyphIndicesW(canvas.dc(), L"物", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
  TEXTMETRICW metrics{};
  GetTextMetricsW(canvas.dc(), &metrics);
  SelectObject(canvas.dc(), old);
  DeleteObject(gdiFont);

  EXPECT_NE(glyph, 0xFFFF);
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 14);
}

// What a text leaves in a 100 x 30 box, drawn left-aligned.
std::vector<std::uint32_t> Drawn(const std::wstring& text) {
  Canvas canvas(100, 30);
  DrawFontText(canvas.dc(), canvas.rect(), exui::kAlignLeft | exui::kAlignVCenter, text, FontValue{},
               exui::RgbColour(0, 0, 0));
  return canvas.pixels();
}

// Ten characters of 14 px do not fit in 100 px: a head of them shows, then
// "…" (not GDI's three dots).
TEST(FontText, TooWideTextEndsInAnEllipsis) {
  const auto tooWide = Drawn(std::wstring(10, L'物'));
  bool endsInEllipsis = false;
  for (std::size_t head = 1; head < 10 && !endsInEllipsis; ++head)
    endsInEllipsis = tooWide == Drawn(std::wstring(head, L'物') + L"\u2026");
  EXPECT_TRUE(endsInEllipsis);
}

TEST(FontText, MegabyteTextShowsAsItsHead) {
  const std::wstring huge(1 << 20, L'物');
  EXPECT_EQ(Drawn(huge), Drawn(std::wstring(10, L'物')));
}

}  // namespace
