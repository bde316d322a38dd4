// The skins drawn by code: the window's gradients, frames and rule, the
// buttons', edit boxes' and list's looks, the image skins and the emblem.
#include "exui/win32/Painting.h"

#include <functional>

#include "tests/support/TestName.h"
#include "tests/unit/exui-win32/Canvas.h"

#include <gtest/gtest.h>

namespace {

using exui::win32::ButtonLook;

// Colour over ground at opacity, as the skin blends it.
Pixel Over(Pixel colour, int opacity, Pixel ground) {
  auto part = [opacity](int c, int g) { return (c * opacity + g * (255 - opacity) + 127) / 255; };
  return {part(colour.r, ground.r), part(colour.g, ground.g), part(colour.b, ground.b)};
}

const Pixel kAccent{43, 249, 38};
const Pixel kBlack{0, 0, 0};

TEST(WindowSkin, GradientsFramesAndTheRuleUnderTheStrip) {
  Canvas canvas(200, 300);
  exui::win32::PaintWindowSkin(canvas.dc(), canvas.rect(), 60);

  EXPECT_EQ(canvas.at(0, 150), kBlack);                       // outer frame
  EXPECT_EQ(canvas.at(1, 150), (Pixel{78, 96, 82}));          // inner frame
  EXPECT_PRED3(Near, canvas.at(100, 2), (Pixel{40, 45, 51}), 2);  // strip's top
  EXPECT_PRED3(Near, canvas.at(100, 297), (Pixel{12, 14, 17}), 1);  // window's bottom
  // The green rule on the strip's last row, 12 px short of each side.
  const Pixel stripBottom = canvas.at(6, 59);
  EXPECT_PRED3(Near, stripBottom, (Pixel{28, 31, 36}), 2);
  EXPECT_PRED3(Near, canvas.at(100, 59), Over(kAccent, 60, stripBottom), 2);
  EXPECT_EQ(canvas.at(11, 59), stripBottom);
}

// A look of each part of the skin, for telling its states apart.
struct LooksCase {
  std::string name;
  int width, height;
  std::function<void(HDC, const RECT&, int state)> paint;
};

class LooksDiffer : public testing::TestWithParam<LooksCase> {};

TEST_P(LooksDiffer, PerState) {
  std::vector<std::vector<std::uint32_t>> looks;
  for (int state = 0; state < 3; ++state) {
    Canvas canvas(GetParam().width, GetParam().height, {20, 22, 26});
    GetParam().paint(canvas.dc(), canvas.rect(), state);
    looks.push_back(canvas.pixels());
  }
  EXPECT_NE(looks[0], looks[1]);
  EXPECT_NE(looks[1], looks[2]);
  EXPECT_NE(looks[0], looks[2]);
}

ButtonLook LookOf(int state) { return static_cast<ButtonLook>(state); }

INSTANTIATE_TEST_SUITE_P(
    Cases, LooksDiffer,
    testing::Values(
        LooksCase{"captioned button", 56, 30,
                  [](HDC dc, const RECT& r, int s) { exui::win32::PaintButtonSkin(dc, r, LookOf(s)); }},
        LooksCase{"minimise", 32, 32,
                  [](HDC dc, const RECT& r, int s) {
                    exui::win32::PaintImageSkin(dc, r, exui::ImageSkin::Minimise, LookOf(s));
                  }},
        LooksCase{"close", 32, 32,
                  [](HDC dc, const RECT& r, int s) {
                    exui::win32::PaintImageSkin(dc, r, exui::ImageSkin::Close, LookOf(s));
                  }},
        LooksCase{"list row plain hovered selected", 120, 30,
                  [](HDC dc, const RECT& r, int s) { exui::win32::PaintListRow(dc, r, s == 1, s == 2); }}),
    [](const testing::TestParamInfo<LooksCase>& info) { return TestName(info.param.name); });

TEST(ButtonSkin, RoundedCornersAndBorderPerLook) {
  const Pixel ground{255, 255, 255};
  Canvas normal(56, 30, ground), hover(56, 30, ground);
  exui::win32::PaintButtonSkin(normal.dc(), normal.rect(), ButtonLook::Normal);
  exui::win32::PaintButtonSkin(hover.dc(), hover.rect(), ButtonLook::Hover);

  EXPECT_EQ(normal.at(0, 0), ground);                               // the corner is round
  EXPECT_PRED3(Near, normal.at(0, 15), (Pixel{82, 94, 86}), 20);    // grey edge
  EXPECT_GT(hover.at(0, 15).g, hover.at(0, 15).r + 100);           // green edge
  // The highlight along the top: lighter than the row below it.
  EXPECT_GT(normal.at(28, 2).r, normal.at(28, 4).r);
}

TEST(EditFrame, AccentOnlyWhenFocused) {
  Canvas focused(100, 30), plain(100, 30);
  exui::win32::PaintEditFrame(focused.dc(), focused.rect(), true);
  exui::win32::PaintEditFrame(plain.dc(), plain.rect(), false);

  EXPECT_GT(focused.at(50, 0).g, focused.at(50, 0).r + 100);
  EXPECT_PRED3(Near, plain.at(50, 0), Over({70, 84, 74}, 255, {}), 20);
  // The ground: near-black at 220 over white.
  EXPECT_PRED3(Near, plain.at(50, 15), Over({8, 10, 12}, 220, {255, 255, 255}), 2);
}

TEST(ListRows, TintsAndTheSelectedEdge) {
  const Pixel ground{20, 22, 26};
  const Pixel listGround = Over({16, 18, 21}, 235, ground);
  Canvas plain(120, 30, ground), hovered(120, 30, ground), selected(120, 30, ground);
  exui::win32::PaintListRow(plain.dc(), plain.rect(), false, false);
  exui::win32::PaintListRow(hovered.dc(), hovered.rect(), true, false);
  exui::win32::PaintListRow(selected.dc(), selected.rect(), false, true);

  EXPECT_PRED3(Near, plain.at(60, 15), listGround, 1);
  EXPECT_PRED3(Near, hovered.at(60, 15), Over(kAccent, 34, listGround), 2);
  EXPECT_PRED3(Near, selected.at(60, 15), Over(kAccent, 52, listGround), 2);
  const Pixel tinted = Over(kAccent, 52, listGround);
  EXPECT_PRED3(Near, selected.at(60, 0), Over(kAccent, 150, tinted), 2);
  EXPECT_PRED3(Near, selected.at(60, 29), Over(kAccent, 150, tinted), 2);
}

TEST(ListHeader, SectionHasItsGradientRuleAndSeparator) {
  Canvas canvas(100, 40);
  exui::win32::PaintHeaderSection(canvas.dc(), canvas.rect());

  EXPECT_PRED3(Near, canvas.at(50, 0), (Pixel{44, 50, 56}), 1);
  EXPECT_EQ(canvas.at(50, 39), (Pixel{70, 80, 74}));  // bottom rule
  EXPECT_EQ(canvas.at(99, 8), (Pixel{70, 80, 74}));   // separator from 8 px
  EXPECT_EQ(canvas.at(99, 31), (Pixel{70, 80, 74}));  // to 8 px above the bottom
  EXPECT_NE(canvas.at(99, 7), (Pixel{70, 80, 74}));
  EXPECT_NE(canvas.at(99, 32), (Pixel{70, 80, 74}));
}

TEST(ImageSkin, GlyphHasItsShadowBelowIt) {
  const Pixel ground{255, 255, 255};
  Canvas canvas(32, 32, ground);
  exui::win32::PaintImageSkin(canvas.dc(), canvas.rect(), exui::ImageSkin::Minimise, ButtonLook::Normal);

  EXPECT_PRED3(Near, canvas.at(16, 20), (Pixel{200, 210, 204}), 2);  // the bar
  EXPECT_LT(canvas.at(16, 22).r, 100);                               // its shadow, a pixel lower
  EXPECT_EQ(canvas.at(16, 10), ground);                              // no plate in the normal look
}

TEST(ImageSkin, CloseHasARedPlateWhenHovered) {
  const Pixel ground{20, 22, 26};
  Canvas canvas(32, 32, ground);
  exui::win32::PaintImageSkin(canvas.dc(), canvas.rect(), exui::ImageSkin::Close, ButtonLook::Hover);

  EXPECT_PRED3(Near, canvas.at(5, 16), Over({196, 43, 28}, 210, ground), 2);
  EXPECT_EQ(canvas.at(0, 0), ground);
}

TEST(Emblem, RingCoreAndTransparentCorners) {
  const Pixel ground{255, 255, 255};
  Canvas canvas(48, 48, ground);
  exui::win32::PaintEmblem(canvas.dc(), canvas.rect(), 32);  // at (8, 8)

  EXPECT_EQ(canvas.at(8 + 16, 8 + 5), kAccent);  // ring, above the core
  EXPECT_LT(canvas.at(8 + 16, 8 + 23).g, 60);    // dark core, below the K
  EXPECT_EQ(canvas.at(8 + 13, 8 + 13), kAccent);  // the K's stem
  EXPECT_EQ(canvas.at(9, 9), ground);             // between the teeth
  EXPECT_EQ(canvas.at(2, 2), ground);             // outside the picture
}

}  // namespace
