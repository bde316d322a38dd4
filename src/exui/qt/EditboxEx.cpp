/*
 * A single-line edit box: the box paints its frame, and an EditLine child inset inside it holds
 * the text and takes the focus through the focus proxy. Every insertion is trimmed by
 * admittedInsertion, against the input filter and a maximum counted in GBK bytes.
 */
#include "exui/EditboxEx.h"

#include "exui/qt/EditLine.h"
#include "exui/InsertionRule.h"
#include "exui/qt/Skin.h"
#include "exui/qt/TextDrawing.h"

#include <QPainter>

namespace exui {
namespace {

constexpr int kTextMarginX = 6;

// Qt's texts to GBK as the kit shows them: a character GBK cannot hold
// would come back as another.
bool GbkOfQt(std::u16string_view text, Text& gbk) {
  const QString shown = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  gbk = ToText(shown);
  // This is false when the round trip alters the text, as with a character outside GBK.
  return ToQString(gbk) == shown;
}

std::size_t GbkLengthOf(const QString& text) { return GbkLength(text.toStdU16String(), GbkOfQt); }

}  // namespace

EditboxEx::EditboxEx(QWidget* parent) : ControlEx(parent), line_(new EditLine(*this)) {
  setAlignment(kAlignLeft | kAlignVCenter);
  setFocusProxy(line_);
  // The line gets its font, colour and alignment before any later change.
  appearanceChanged();
}

Text EditboxEx::content() const { return ToText(line_->text()); }

void EditboxEx::setContent(const Text& content) { line_->setText(ToQString(content)); }

// A negative maximum is stored as 0.
void EditboxEx::setMaxLength(int bytes) { maxLength_ = bytes < 0 ? 0 : bytes; }

QLineEdit* EditboxEx::line() const { return line_; }

QString EditboxEx::admittedInsertion(const QString& text) const {
  const InsertionLimits limits{inputFilter_, maxLength_,
                               GbkLengthOf(line_->text()) - GbkLengthOf(line_->selectedText())};
  return QString::fromStdU16String(AdmittedInsertion(text.toStdU16String(), limits, GbkOfQt));
}

void EditboxEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintEditFrame(painter, rect(), line_->hasFocus());
}

// The line is inset by 6 px on each side and 2 px top and bottom, so a 100 x 24 box gives an 88 x
// 20 line at (6, 2).
void EditboxEx::resizeEvent(QResizeEvent*) { line_->setGeometry(rect().adjusted(kTextMarginX, 2, -kTextMarginX, -2)); }

void EditboxEx::appearanceChanged() {
  ApplyFontValue(*line_, fontValue(), textColour());
  line_->setAlignment(Qt::Alignment(alignment()));
  update();
}

}  // namespace exui
