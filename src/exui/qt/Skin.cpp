/*
 * Paints the kit's dark skin. This covers the window, button, edit and list backgrounds, 32-pixel
 * pictures for captionless buttons in each look, and the style sheet for scroll bars. Colours come
 * from the palette, except the style sheet, which spells its own. The button, edit and picture
 * painters turn on antialiasing. The button and edit painters save and restore the painter around
 * their work. The window and list painters leave their last pen and brush set.
 */
#include "exui/qt/Skin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace exui {
namespace {

constexpr int kImageSkinSize = 32;
constexpr int kButtonRadius = 3;

// The gradient is built in the painter's coordinates from this rect's own top to its bottom. It
// only fits the rect it was made for.
QLinearGradient VerticalGradient(const QRect& rect, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  return gradient;
}

}  // namespace

void PaintWindowSkin(QPainter& painter, const QRect& rect, int stripHeight) {
  painter.fillRect(rect, VerticalGradient(rect, ToQColor(palette::kWindowTop), ToQColor(palette::kWindowBottom)));
  // The top strip a shade lighter, closed by a faint green rule.
  const QRect strip(rect.left(), rect.top(), rect.width(), stripHeight);
  // The strip blends down into kWindowTop, which is the colour the window gradient starts with, so
  // no seam shows where the strip ends.
  painter.fillRect(strip, VerticalGradient(strip, ToQColor(palette::kStripTop), ToQColor(palette::kWindowTop)));
  painter.setPen(ToQColor(palette::kStripRule));
  // The rule stops 12 pixels short of each side.
  painter.drawLine(rect.left() + 12, strip.bottom(), rect.right() - 12, strip.bottom());
  painter.setPen(ToQColor(palette::kFrameOuter));
  // Two one-pixel frames, the outer one on the edge and the inner one a pixel in. The -1 and -2
  // keep the drawn rectangle inside rect, because drawRect with a one-pixel pen covers one pixel
  // more than the rectangle.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.setPen(ToQColor(palette::kFrameInner));
  painter.drawRect(rect.adjusted(1, 1, -2, -2));
}

void PaintButtonSkin(QPainter& painter, const QRect& rect, ButtonLook look) {
  const palette::ButtonColours& colours = look == ButtonLook::Hover     ? palette::kButtonHover
                                          : look == ButtonLook::Pressed ? palette::kButtonPressed
                                                                        : palette::kButtonNormal;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The half-pixel inset puts the antialiased one-pixel border on pixel centres, so it stays sharp
  // and inside rect.
  const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(ToQColor(colours.border));
  painter.setBrush(VerticalGradient(rect, ToQColor(colours.top), ToQColor(colours.bottom)));
  painter.drawRoundedRect(box, kButtonRadius, kButtonRadius);
  if (look != ButtonLook::Pressed) {  // a thin highlight along the top edge
    painter.setPen(ToQColor(palette::kButtonHighlight));
    // The highlight runs 1.5 pixels below the top edge and stops 3 pixels short of each rounded
    // corner.
    painter.drawLine(QPointF(box.left() + 3, box.top() + 1.5), QPointF(box.right() - 3, box.top() + 1.5));
  }
  painter.restore();
}

void PaintEditFrame(QPainter& painter, const QRect& rect, bool focused) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(focused ? ToQColor(palette::kEditFrameFocused) : ToQColor(palette::kEditFrame));
  painter.setBrush(ToQColor(palette::kEditBackground));
  painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  painter.restore();
}

void PaintListFrame(QPainter& painter, const QRect& rect) {
  painter.setPen(ToQColor(palette::kEditFrame));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

QImage ImageSkinPicture(ImageSkin skin, ButtonLook look) {
  QImage image(kImageSkinSize, kImageSkinSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // With no skin, the caller gets a fully transparent 32 by 32 picture.
  if (skin == ImageSkin::None) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The plate leaves a margin of about two and a half pixels on each side of the 32-pixel picture.
  const QRectF plate(2.5, 2.5, 27, 27);
  // The Normal look draws only the glyph. Hover and pressed put a plate behind it, and Close uses
  // its own plate colours for each of those looks.
  if (look != ButtonLook::Normal) {
    const bool close = skin == ImageSkin::Close;
    Rgba fill = close ? palette::kCloseHover : palette::kPlateHover;
    if (look == ButtonLook::Pressed) fill = close ? palette::kClosePressed : palette::kPlatePressed;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(fill));
    painter.drawRoundedRect(plate, 4, 4);
  }
  // A pressed glyph moves one pixel right and down, so the button appears to sink.
  const qreal shift = look == ButtonLook::Pressed ? 1 : 0;
  QPen pen(ToQColor(look == ButtonLook::Normal ? palette::kGlyph : palette::kGlyphLit), 2.2, Qt::SolidLine,
           Qt::RoundCap);
  // The glyph's shadow, then the glyph, like every text of the kit.
  for (const auto& [offset, colour] : {std::pair{1.0, ToQColor(palette::kGlyphShadow)}, std::pair{0.0, pen.color()}}) {
    pen.setColor(colour);
    painter.setPen(pen);
    // The shadow pass adds one pixel to the shift. For example, a pressed shadow lands at +2 and
    // its glyph at +1.
    const qreal d = offset + shift;
    // Minimise is a bar at y 21. Every other skin that reaches here is drawn as a cross.
    if (skin == ImageSkin::Minimise) {
      painter.drawLine(QPointF(10 + d, 21 + d), QPointF(22 + d, 21 + d));
    } else {
      painter.drawLine(QPointF(10.5 + d, 10.5 + d), QPointF(21.5 + d, 21.5 + d));
      painter.drawLine(QPointF(21.5 + d, 10.5 + d), QPointF(10.5 + d, 21.5 + d));
    }
  }
  return image;
}

QString ScrollBarStyleSheet() {
  // The line buttons are sized to nothing, so the bars show no arrows. The handles keep at least
  // 24 pixels along the bar, so they stay graspable in long lists.
  return QStringLiteral(
      "QScrollBar { background: rgb(20,23,26); border: none; }"
      "QScrollBar:vertical { width: 12px; }"
      "QScrollBar:horizontal { height: 12px; }"
      "QScrollBar::handle { background: rgb(66,76,70); border-radius: 4px; margin: 2px; }"
      "QScrollBar::handle:hover { background: rgb(43,160,40); }"
      "QScrollBar::handle:vertical { min-height: 24px; }"
      "QScrollBar::handle:horizontal { min-width: 24px; }"
      "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
      "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
      "QAbstractScrollArea::corner { background: rgb(20,23,26); }");
}

}  // namespace exui
