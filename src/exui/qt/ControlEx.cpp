/*
 * The Qt widget base of the kit's controls. Name and place map onto Qt's object name and geometry,
 * with GBK Text converted through ToQString and ToText. Any appearance change only schedules a
 * repaint.
 */
#include "exui/ControlEx.h"

#include "exui/qt/TextDrawing.h"

namespace exui {

// The kit's alignment flags are handed to Qt as they are.
static_assert(kAlignLeft == Qt::AlignLeft && kAlignRight == Qt::AlignRight && kAlignHCenter == Qt::AlignHCenter);
static_assert(kAlignTop == Qt::AlignTop && kAlignBottom == Qt::AlignBottom && kAlignVCenter == Qt::AlignVCenter);

ControlEx::ControlEx(QWidget* parent) : QWidget(parent) {}

Text ControlEx::name() const { return ToText(objectName()); }

void ControlEx::setName(const Text& name) { setObjectName(ToQString(name)); }

Rect ControlEx::place() const { return {x(), y(), width(), height()}; }

// Rect holds width and height, not right and bottom, so they go to setGeometry as they are.
void ControlEx::setPlace(const Rect& place) { setGeometry(place.left, place.top, place.width, place.height); }

void ControlEx::appearanceChanged() { update(); }

QString ControlEx::captionString() const { return ToQString(caption()); }

}  // namespace exui
