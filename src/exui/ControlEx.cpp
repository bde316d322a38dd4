/*
 * Each setter stores its value and then calls appearanceChanged(). Derived controls such as the
 * edit box override it to restyle their child widget as well.
 */
#include "exui/ControlEx.h"

#include "exui/TextDrawing.h"

namespace exui {

ControlEx::ControlEx(QWidget* parent) : QWidget(parent) {}

Text ControlEx::caption() const { return caption_; }

void ControlEx::setCaption(const Text& caption) {
  caption_ = caption;
  appearanceChanged();
}

void ControlEx::setFontValue(const FontValue& font) {
  font_ = font;
  appearanceChanged();
}

void ControlEx::setTextColour(unsigned colour) {
  textColour_ = colour;
  appearanceChanged();
}

void ControlEx::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  appearanceChanged();
}

// update() only schedules a paint, so several setters called in a row cost one repaint.
void ControlEx::appearanceChanged() { update(); }

QString ControlEx::captionString() const { return ToQString(caption()); }

}  // namespace exui
