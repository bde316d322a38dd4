// Where the kit's GBK texts and colour values meet Qt: conversion, and drawing a text in a
// font value (every control draws its texts through DrawFontText).
#pragma once

#include "exui/Colour.h"
#include "exui/FontValue.h"
#include "runtime/Text.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string_view>

class QPainter;
class QWidget;

namespace exui {

// opacity: 0 (invisible) to 255 (opaque).
inline QColor ToQColor(unsigned colour, int opacity = 255) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, qBound(0, opacity, 255));
}

// Invalid GBK bytes become U+FFFD; characters GBK cannot hold become '?'.
QString ToQString(const Text& gbk);
Text ToText(const QString& text);

// The Qt font of a font value. "微软雅黑" is asked for by name; where it is not
// installed a Chinese sans face of the same kind stands in.
QFont ToQFont(const FontValue& font);

// What of a GBK text shows on one line of width pixels in font: the whole
// text when it fits, else its head with an ellipsis at the right. Only a
// head of the text is converted and measured, so a text of many megabytes
// costs what a short one does.
QString ElidedToWidth(std::string_view gbk, const FontValue& font, int width);

// flags: Qt::Alignment and Qt::TextFlag values, as for QPainter::drawText.
void DrawFontText(QPainter& painter, const QRect& rect, int flags, const QString& text, const FontValue& font,
                  unsigned colour);

// For a child widget that draws its own text (the edit box's line): the font,
// the text colour at the text opacity, and the font value's drop shadow.
void ApplyFontValue(QWidget& widget, const FontValue& font, unsigned colour);

}  // namespace exui
