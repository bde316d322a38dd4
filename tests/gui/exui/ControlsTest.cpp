// Buttons, the window skin and the font value, through real widgets.
#include "runtime/Text.h"

#include "exui/ButtonEx.h"
#include "exui/Colour.h"
#include "exui/EditboxEx.h"
#include "exui/LabelEx.h"
#include "exui/qt/TextDrawing.h"
#include "exui/WindowEx.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using exui::ButtonEx;

namespace {

// Bounding box of the pixels of one colour in an image.
QRect PixelsOf(const QImage& image, QRgb colour) {
  // An empty QRect united with a 1x1 rect gives that rect, so the box grows to cover every pixel
  // that matches exactly, alpha included, and stays empty when none does; callers read an empty
  // box as the colour being absent.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) box |= QRect(x, y, 1, 1);
  return box;
}

// grab() paints the widget into a pixmap, so two states of one widget can be compared pixel by
// pixel.
QImage Look(QWidget& widget) { return widget.grab().toImage(); }

}  // namespace

// Each slot ending in _data supplies the rows that the slot of the same name reads with QFETCH,
// and QtTest runs that slot once per row.
class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void fontValueKeepsItsEightParts();
  void shadowOffsetPacksXLowYHigh_data();
  void shadowOffsetPacksXLowYHigh();
  void colourValuesAreWindowsOrder();
  void shadowIsDrawnBehindTheTextAtItsOffset_data();
  void shadowIsDrawnBehindTheTextAtItsOffset();
  void askedFaceHasAChineseStandIn();

  void buttonClicksOnlyOnLeftClick_data();
  void buttonClicksOnlyOnLeftClick();
  void buttonLooksDifferPerState_data();
  void buttonLooksDifferPerState();

  void topStripDragsTheWindow_data();
  void topStripDragsTheWindow();
  void keysLeaveTheWindowOpen_data();
  void keysLeaveTheWindowOpen();
};

void ControlsTest::fontValueKeepsItsEightParts() {
  // The arguments are face, size, style, text opacity, render mode 7, packed shadow offset, shadow
  // colour and shadow opacity; each comes back in its own field, and the mode shows only through
  // hasShadow.
  const exui::FontValue font = exui_shengchengziti_qitamingling(
      Gbk("微软雅黑"), 18, exui::kStyleBold, 254, 7, exui::PackShadowOffset(1, 1), exui::RgbColour(0, 0, 0), 185);
  QCOMPARE(font.face, Gbk("微软雅黑"));
  QCOMPARE(font.size, 18);
  QCOMPARE(font.style, exui::kStyleBold);
  QCOMPARE(font.textOpacity, 254);
  QVERIFY(font.hasShadow());
  // PackShadowOffset(1, 1) puts x 1 in the low 16 bits and y 1 in the high 16 bits.
  QCOMPARE(font.shadowOffset, 0x00010001);
  QCOMPARE(font.shadowColour, 0u);
  QCOMPARE(font.shadowOpacity, 185);
}

void ControlsTest::shadowOffsetPacksXLowYHigh_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::addColumn<int>("packed");

  // Each packed value is y in the high half and x in the low half, e.g. (0, 5) gives 0x00050000.
  QTest::newRow("(1, 1)") << 1 << 1 << 0x00010001;
  QTest::newRow("(2, 2)") << 2 << 2 << 0x00020002;
  QTest::newRow("(3, 0)") << 3 << 0 << 0x00000003;
  QTest::newRow("(0, 5)") << 0 << 5 << 0x00050000;
  // -1 fills the low half as 0xFFFF, so ShadowOffsetX has to sign-extend it back to -1 while y 2
  // above it stays intact.
  QTest::newRow("(-1, 2)") << -1 << 2 << 0x0002FFFF;
}

void ControlsTest::shadowOffsetPacksXLowYHigh() {
  QFETCH(int, x);
  QFETCH(int, y);
  QFETCH(int, packed);

  // Packing and both unpackings are checked, so the round trip holds for negative x too.
  QCOMPARE(exui::PackShadowOffset(x, y), packed);
  QCOMPARE(exui::ShadowOffsetX(packed), x);
  QCOMPARE(exui::ShadowOffsetY(packed), y);
}

void ControlsTest::colourValuesAreWindowsOrder() {
  // Red sits in the low byte and blue in bits 16 to 23: 43 is 0x2B, 249 is 0xF9 and 38 is 0x26,
  // which gives 0x0026F92B.
  QCOMPARE(exui::RgbColour(43, 249, 38), 0x0026F92Bu);
  // The packed colour holds no alpha, so ToQColor takes the opacity as a separate argument.
  QCOMPARE(exui::ToQColor(exui::RgbColour(43, 249, 38), 185), QColor(43, 249, 38, 185));
}

void ControlsTest::shadowIsDrawnBehindTheTextAtItsOffset_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("dx");
  QTest::addColumn<int>("dy");

  QTest::newRow("mode 7, (2, 2)") << exui::kRenderAntialiasedShadow << 2 << 2;
  QTest::newRow("mode 7, (1, 3)") << exui::kRenderAntialiasedShadow << 1 << 3;
  // Mode 0 keeps the same offset, so a missing shadow can only come from the render mode.
  QTest::newRow("other mode: no shadow") << 0 << 2 << 2;
}

// A full block drawn in pure colours leaves a text-coloured area with a
// shadow-coloured rim exactly where the offset puts it.
void ControlsTest::shadowIsDrawnBehindTheTextAtItsOffset() {
  QFETCH(int, mode);
  QFETCH(int, dx);
  QFETCH(int, dy);

  // Both colours are pure and both opacities are 255, so the unblended pixels match these values
  // exactly; antialiased edge pixels are mixed and fall outside both boxes.
  const QRgb textColour = qRgb(43, 249, 38);
  const QRgb shadowColour = qRgb(0, 0, 255);
  exui::FontValue font =
      exui_shengchengziti_qitamingling(Gbk("微软雅黑"), 24, exui::kStyleRegular, 255, mode,
                                       exui::PackShadowOffset(dx, dy), exui::RgbColour(0, 0, 255), 255);
  // RGB32 on a white fill reads back with full alpha, just like the qRgb values it is compared
  // with.
  QImage image(80, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    exui::DrawFontText(painter, image.rect(), Qt::AlignCenter, QString::fromUtf8("█"), font,
                       exui::RgbColour(43, 249, 38));
  }
  const QRect text = PixelsOf(image, textColour);
  const QRect shadow = PixelsOf(image, shadowColour);
  QVERIFY(!text.isEmpty());
  if (mode != exui::kRenderAntialiasedShadow) {
    QVERIFY(shadow.isEmpty());
    return;
  }
  // The text covers the shadow, so the shadow shows only where it sticks out; the two bottom-right
  // corners differ by exactly the offset, e.g. (1, 3) moves corner (x, y) to (x+1, y+3).
  QCOMPARE(shadow.bottomRight(), text.bottomRight() + QPoint(dx, dy));
  QVERIFY(shadow.top() > text.top() || dy == 0);
}

void ControlsTest::askedFaceHasAChineseStandIn() {
  // A default FontValue must resolve to 14 pixels and to a font that has U+7269; on failure the
  // family actually chosen is printed.
  const QFont font = exui::ToQFont(exui::FontValue{});
  QVERIFY2(QFontMetrics(font).inFont(QChar(0x7269)), qPrintable(QFontInfo(font).family()));  // 物
  QCOMPARE(QFontInfo(font).pixelSize(), 14);
}

void ControlsTest::buttonClicksOnlyOnLeftClick_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QPoint>("releaseAt");
  QTest::addColumn<int>("clicks");

  // The press is always at the centre of the 80x40 button; (120, 20) lies beyond its width of 80,
  // so that release must not click.
  QTest::newRow("left click") << Qt::LeftButton << QPoint(40, 20) << 1;
  QTest::newRow("right click") << Qt::RightButton << QPoint(40, 20) << 0;
  QTest::newRow("middle click") << Qt::MiddleButton << QPoint(40, 20) << 0;
  QTest::newRow("left released outside") << Qt::LeftButton << QPoint(120, 20) << 0;
}

void ControlsTest::buttonClicksOnlyOnLeftClick() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(QPoint, releaseAt);
  QFETCH(int, clicks);

  ButtonEx buttonEx;
  buttonEx.resize(80, 40);
  buttonEx.setCaption(Gbk("添加"));
  // The spy counts the emissions of clicked made during the mouse calls below.
  QSignalSpy clicked(&buttonEx, &ButtonEx::clicked);

  QTest::mousePress(&buttonEx, button, {}, QPoint(40, 20));
  QTest::mouseRelease(&buttonEx, button, {}, releaseAt);

  QCOMPARE(clicked.count(), clicks);
}

void ControlsTest::buttonLooksDifferPerState_data() {
  QTest::addColumn<exui::ImageSkin>("skin");
  QTest::addColumn<QSize>("size");

  // None is the captioned button; the other two rows use the 32x32 image skins.
  QTest::newRow("captioned") << exui::ImageSkin::None << QSize(56, 30);
  QTest::newRow("minimise") << exui::ImageSkin::Minimise << QSize(32, 32);
  QTest::newRow("close") << exui::ImageSkin::Close << QSize(32, 32);
}

void ControlsTest::buttonLooksDifferPerState() {
  QFETCH(exui::ImageSkin, skin);
  QFETCH(QSize, size);

  // The button lives in a shown, exposed window so that grab paints it the same way the screen
  // would.
  QWidget window;
  auto* button = new ButtonEx(&window);
  button->setImageSkin(skin);
  button->setCaption(Gbk("法术"));
  button->setGeometry(QRect(QPoint(10, 10), size));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  // Leave is sent first so that the normal look is never a hover look, wherever the pointer
  // happens to be.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(button, &leave);
  const QImage normal = Look(*button);
  // The local position is (5, 5); window and screen are (15, 15) because the button sits at (10,
  // 10).
  QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
  QApplication::sendEvent(button, &enter);
  const QImage hover = Look(*button);
  // The pressed look is grabbed while the button is held, and only then released.
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  const QImage pressed = Look(*button);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));

  // All three pairs are compared, so no two states may share a look.
  QVERIFY(normal != hover);
  QVERIFY(hover != pressed);
  QVERIFY(normal != pressed);
}

void ControlsTest::topStripDragsTheWindow_data() {
  QTest::addColumn<QPoint>("pressAt");
  QTest::addColumn<QPoint>("moved");

  // The press on the bare strip and the one inside the label's rect (53..471, 13..45) both follow
  // the pointer's (50, 40) motion; a press below the strip leaves the window where it was.
  QTest::newRow("on the bare strip") << QPoint(600, 20) << QPoint(50, 40);
  QTest::newRow("on the title label") << QPoint(100, 25) << QPoint(50, 40);
  QTest::newRow("below the strip") << QPoint(300, 200) << QPoint(0, 0);
}

// The window is built like the main window: the skin first, a label on the
// strip, and the window borderless.
void ControlsTest::topStripDragsTheWindow() {
  QFETCH(QPoint, pressAt);
  QFETCH(QPoint, moved);

  QWidget window;
  window.resize(766, 541);
  // Only this child is added before the frameless check below, so the skin has to set that flag on
  // its parent.
  new exui::WindowEx(&window);
  auto* title = new exui::LabelEx(&window);
  title->setGeometry(53, 13, 418, 32);
  window.move(300, 200);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
  // The start is read back after show, since the platform may place the window elsewhere than
  // (300, 200).
  const QPoint start = window.pos();

  // Events go to the QWindow in window-local coordinates, the way the platform delivers them,
  // rather than to a widget.
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, pressAt);
  QTest::mouseMove(window.windowHandle(), pressAt + QPoint(50, 40));
  QCOMPARE(window.pos(), start + moved);

  // The pointer stays where it is on the screen, wherever the window went.
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, pressAt + QPoint(50, 40) - moved);
  // The release must not move the window any further.
  QCOMPARE(window.pos(), start + moved);
}

void ControlsTest::keysLeaveTheWindowOpen_data() {
  QTest::addColumn<Qt::Key>("key");

  // Each row sends a key that a window may bind to closing or help; the window must stay visible
  // and the line must keep the focus.
  QTest::newRow("Esc") << Qt::Key_Escape;
  QTest::newRow("Enter") << Qt::Key_Return;
  QTest::newRow("F1") << Qt::Key_F1;
}

void ControlsTest::keysLeaveTheWindowOpen() {
  QFETCH(Qt::Key, key);

  QWidget window;
  window.resize(766, 541);
  new exui::WindowEx(&window);
  auto* search = new exui::EditboxEx(&window);
  search->setGeometry(88, 442, 200, 40);
  auto* quantity = new exui::EditboxEx(&window);
  quantity->setGeometry(446, 442, 55, 40);
  window.show();
  // The wait is for an active window, not just an exposed one, because focus and key delivery need
  // it.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  search->setFocus();

  // The key goes to the inner QLineEdit returned by line(), since that is the widget holding the
  // focus.
  QTest::keyClick(search->line(), key);
  // Pending posted events, such as a close or a focus move, run before the checks.
  QApplication::processEvents();

  QVERIFY(window.isVisible());
  QVERIFY(search->line()->hasFocus());
}

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
