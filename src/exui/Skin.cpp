/*
 * Paints the Qt backend's skin: the window ground with its drag strip, buttons in three looks,
 * edit and list frames, the captionless buttons' 32 x 32 pictures, and a scroll bar style sheet.
 * Each function draws into the rect it is given with the caller's painter. The button skin and
 * edit frame restore the painter afterwards; the window skin and list frame leave their pen set on
 * it.
 */
#include "exui/Skin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace exui {
namespace {

constexpr int kImageSkinSize = 32;
constexpr int kButtonRadius = 3;

// The gradient runs from the rect's top-left to its bottom-left, so the colour changes only with
// height; callers pass the rect they fill.
QLinearGradient VerticalGradient(const QRect& rect, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  return gradient;
}

}  // namespace

void PaintWindowSkin(QPainter& painter, const QRect& rect, int stripHeight) {
  painter.fillRect(rect, VerticalGradient(rect, skin::kWindowTop, skin::kWindowBottom));
  // The top strip a shade lighter, closed by a faint green rule.
  const QRect strip(rect.left(), rect.top(), rect.width(), stripHeight);
  // Fades from a lighter shade into kWindowTop at the strip's bottom edge.
  painter.fillRect(strip, VerticalGradient(strip, QColor(40, 45, 51), skin::kWindowTop));
  painter.setPen(skin::Accent(60));
  // strip.bottom() is the strip's last row (top + stripHeight - 1); the rule stops 12 pixels short
  // of each side.
  painter.drawLine(rect.left() + 12, strip.bottom(), rect.right() - 12, strip.bottom());
  painter.setPen(skin::kFrameOuter);
  // The outer line lies on the rect's outermost pixels and the inner one a pixel in: for a 400 x
  // 300 rect, (0,0)-(399,299) and (1,1)-(398,298).
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.setPen(skin::kFrameInner);
  painter.drawRect(rect.adjusted(1, 1, -2, -2));
}

void PaintButtonSkin(QPainter& painter, const QRect& rect, ButtonLook look) {
  QColor top(58, 64, 70), bottom(30, 34, 38), border(82, 94, 86);
  if (look == ButtonLook::Hover) {
    top = QColor(72, 82, 78);
    bottom = QColor(38, 46, 42);
    border = skin::Accent(150);
  } else if (look == ButtonLook::Pressed) {
    top = QColor(20, 24, 22);
    bottom = QColor(40, 48, 44);
    border = skin::Accent(200);
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The half-pixel inset puts the antialiased one-pixel border on pixel centres inside the rect,
  // so it draws sharp and is not clipped.
  const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(border);
  painter.setBrush(VerticalGradient(rect, top, bottom));
  painter.drawRoundedRect(box, kButtonRadius, kButtonRadius);
  if (look != ButtonLook::Pressed) {  // a thin highlight along the top edge
    painter.setPen(QColor(255, 255, 255, 28));
    painter.drawLine(QPointF(box.left() + 3, box.top() + 1.5), QPointF(box.right() - 3, box.top() + 1.5));
  }
  painter.restore();
}

void PaintEditFrame(QPainter& painter, const QRect& rect, bool focused) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(focused ? skin::kEditFrameFocused : skin::kEditFrame);
  painter.setBrush(skin::kEditBackground);
  painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  painter.restore();
}

void PaintListFrame(QPainter& painter, const QRect& rect) {
  painter.setPen(skin::kEditFrame);
  // With no brush only the outline is drawn, and whatever lies inside shows through.
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

QImage ImageSkinPicture(ImageSkin skin, ButtonLook look) {
  QImage image(kImageSkinSize, kImageSkinSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (skin == ImageSkin::None) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QRectF plate(2.5, 2.5, 27, 27);
  if (look != ButtonLook::Normal) {
    const bool close = skin == ImageSkin::Close;
    QColor fill = close ? QColor(196, 43, 28, 210) : QColor(255, 255, 255, 40);
    if (look == ButtonLook::Pressed) fill = close ? QColor(140, 24, 16, 230) : QColor(0, 0, 0, 120);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(plate, 4, 4);
  }
  // A pressed glyph and its shadow both move one pixel right and down.
  const qreal shift = look == ButtonLook::Pressed ? 1 : 0;
  QPen pen(look == ButtonLook::Normal ? QColor(200, 210, 204) : QColor(255, 255, 255), 2.2, Qt::SolidLine,
           Qt::RoundCap);
  // The glyph's shadow, then the glyph, like every text of the kit.
  for (const auto& [offset, colour] : {std::pair{1.0, QColor(0, 0, 0, 185)}, std::pair{0.0, pen.color()}}) {
    // pen.color() was read when the list was built, so the second pass uses the look's colour even
    // after the shadow pass changed the pen.
    pen.setColor(colour);
    painter.setPen(pen);
    const qreal d = offset + shift;
    // Minimise draws a 12-pixel bar and any other skin a cross. For a pressed Close, the shadow's
    // d is 2, so its first line runs from (12.5,12.5) to (23.5,23.5).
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
