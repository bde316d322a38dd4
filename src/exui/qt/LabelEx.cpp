/*
 * A label that paints its caption on one line in its font and colour, and lets every mouse event
 * fall through to whatever lies beneath it.
 */
#include "exui/LabelEx.h"

#include "exui/qt/TextDrawing.h"

#include <QPainter>

namespace exui {

LabelEx::LabelEx(QWidget* parent) : ControlEx(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAlignment(kAlignLeft | kAlignVCenter);
}

void LabelEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawFontText(painter, rect(), int(alignment()) | Qt::TextSingleLine, captionString(), fontValue(), textColour());
}

}  // namespace exui
