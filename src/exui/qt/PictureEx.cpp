/*
 * A control that paints one image centred in itself, plus the code that draws the program's
 * emblem. The emblem is the picture until setPicture replaces it. The emblem is laid out on a
 * 32-unit grid and scaled to the size asked for.
 */
#include "exui/PictureEx.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include "exui/qt/Skin.h"

namespace exui {

PictureEx::PictureEx(QWidget* parent) : ControlEx(parent), picture_(DrawEmblem()) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureEx::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An image larger than the control gets a negative offset and is cropped evenly on both sides.
  // For example, a 32-pixel picture in a 20-pixel control starts at -6.
  painter.drawImage(QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2), picture_);
}

// A green gear-like ring round a dark core with a "K", on a transparent
// ground.
QImage DrawEmblem(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // All coordinates below are on a 32 by 32 grid, and this scale maps them to size pixels. A size
  // of 64 doubles each one.
  painter.scale(size / 32.0, size / 32.0);

  constexpr int kTeeth = 8;
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(palette::Accent()));
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    painter.save();
    painter.translate(16, 16);
    // Each tooth is drawn pointing straight up from the centre and then turned about it, 45
    // degrees per tooth. save/restore undoes the transform before the next tooth.
    painter.rotate(tooth * 360.0 / kTeeth);
    painter.drawRoundedRect(QRectF(-2.5, -15.5, 5, 6), 1, 1);
    painter.restore();
  }
  // The ring is filled with the same accent brush, so it joins the teeth into one shape.
  painter.drawEllipse(QPointF(16, 16), 11.5, 11.5);

  // The gradient's focus sits up and left of the centre, so the core looks lit from that side.
  QRadialGradient core(QPointF(14, 13), 10);
  core.setColorAt(0, ToQColor(palette::kEmblemCoreLit));
  core.setColorAt(1, ToQColor(palette::kEmblemCoreRim));
  painter.setBrush(core);
  painter.drawEllipse(QPointF(16, 16), 8.5, 8.5);

  QPen stroke(ToQColor(palette::Accent()), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(stroke);
  painter.drawLine(QPointF(13, 11.5), QPointF(13, 20.5));
  painter.drawLine(QPointF(19, 11.5), QPointF(13.6, 16));
  painter.drawLine(QPointF(14.5, 15.2), QPointF(19, 20.5));
  return image;
}

}  // namespace exui
