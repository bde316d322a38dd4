#include "exui/EditboxEx.h"

#include "exui/EditLine.h"
#include "exui/Skin.h"
#include "exui/TextDrawing.h"

#include <QPainter>

namespace exui {
namespace {

constexpr int kTextMarginX = 6;

qsizetype GbkLength(const QString& text) { return static_cast<qsizetype>(ToText(text).size()); }

bool IsDigits(const QString& text) {
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// A single line takes what comes before the first line break; a NUL ends
// a GBK text, so it ends the insertion as well.
QString FirstLine(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] == u'\r' || text[i] == u'\n' || text[i] == u'\0') return text.left(i);
  return text;
}

// Whether the content would be searched as it is shown: a character GBK
// cannot hold (an emoji, Hangul) would become '?' in the content.
bool HoldsInGbk(const QString& text) { return ToQString(ToText(text)) == text; }

// The longest head of text, in whole characters, that takes at most
// freeBytes bytes in GBK.
QString HeadWithin(const QString& text, qsizetype freeBytes) {
  qsizetype used = 0;
  qsizetype end = 0;
  while (end < text.size()) {
    const qsizetype width = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    used += GbkLength(text.mid(end, width));
    if (used > freeBytes) break;
    end += width;
  }
  return text.left(end);
}

}  // namespace

EditboxEx::EditboxEx(QWidget* parent) : ControlEx(parent), line_(new EditLine(*this)) {
  setAlignment(kAlignLeft | kAlignVCenter);
  setFocusProxy(line_);
  appearanceChanged();
}

Text EditboxEx::content() const { return ToText(line_->text()); }

void EditboxEx::setContent(const Text& content) { line_->setText(ToQString(content)); }

void EditboxEx::setMaxLength(int bytes) { maxLength_ = bytes < 0 ? 0 : bytes; }

QLineEdit* EditboxEx::line() const { return line_; }

QString EditboxEx::admittedInsertion(const QString& text) const {
  const QString insertion = FirstLine(text);
  if (!HoldsInGbk(insertion)) return {};
  if ((inputFilter_ & kFilterDigitsOnly) && !IsDigits(insertion)) return {};
  if (maxLength_ == 0) return insertion;
  const qsizetype kept = GbkLength(line_->text()) - GbkLength(line_->selectedText());
  return HeadWithin(insertion, qMax<qsizetype>(0, maxLength_ - kept));
}

void EditboxEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintEditFrame(painter, rect(), line_->hasFocus());
}

void EditboxEx::resizeEvent(QResizeEvent*) { line_->setGeometry(rect().adjusted(kTextMarginX, 2, -kTextMarginX, -2)); }

void EditboxEx::appearanceChanged() {
  ApplyFontValue(*line_, fontValue(), textColour());
  line_->setAlignment(Qt::Alignment(alignment()));
  update();
}

}  // namespace exui
