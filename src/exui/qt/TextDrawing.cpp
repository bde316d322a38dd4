#include "exui/qt/TextDrawing.h"

#include "exui/Colour.h"
#include "runtime/Text.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QWidget>

namespace exui {
namespace {

void SubstituteMissingFaceOnce() {
  static const bool done = [] {
    const QString asked = ToQString(DefaultFace());
    if (!QFontDatabase::families().contains(asked)) QFont::insertSubstitution(asked, QString::fromLatin1(kStandInFace));
    return true;
  }();
  (void)done;
}

// Measuring is cheap only for a short text (QFontMetrics::elidedText lays
// out all it is given), so a text is cut before it is measured. No glyph
// that shows is narrower than a pixel, so a line of width pixels holds at
// most width characters: a head of that many characters, plus one, is all
// that can show.
constexpr int kCharactersPerPixel = 1;
constexpr QChar kEllipsis(0x2026);

}  // namespace

QString ToQString(const Text& gbk) { return QString::fromStdString(GbkToUtf8(gbk)); }

Text ToText(const QString& text) { return Utf8ToGbk(text.toStdString()); }

QFont ToQFont(const FontValue& font) {
  SubstituteMissingFaceOnce();
  QFont qfont(ToQString(font.face));
  qfont.setPixelSize(qMax(1, font.size));
  qfont.setBold(font.style == kStyleBold);
  qfont.setStyleStrategy(QFont::PreferAntialias);
  return qfont;
}

QString ElidedToWidth(std::string_view gbk, const FontValue& font, int width) {
  const auto bound = static_cast<std::size_t>(qMax(0, width)) * kCharactersPerPixel + 1;
  const std::size_t head = GbkHeadLength(gbk, bound);
  QString text = ToQString(Text(gbk.substr(0, head)));
  // A cut text that happens to fit still ends in the ellipsis, since more
  // of it follows.
  if (head < gbk.size()) text += kEllipsis;
  return QFontMetrics(ToQFont(font)).elidedText(text, Qt::ElideRight, qMax(0, width));
}

void DrawFontText(QPainter& painter, const QRect& rect, int flags, const QString& text, const FontValue& font,
                  unsigned colour) {
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(ToQFont(font));
  if (font.hasShadow()) {
    painter.setPen(ToQColor(font.shadowColour, font.shadowOpacity));
    painter.drawText(rect.translated(font.shadowX(), font.shadowY()), flags, text);
  }
  painter.setPen(ToQColor(colour, font.textOpacity));
  painter.drawText(rect, flags, text);
  painter.restore();
}

void ApplyFontValue(QWidget& widget, const FontValue& font, unsigned colour) {
  widget.setFont(ToQFont(font));
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Text, ToQColor(colour, font.textOpacity));
  palette.setColor(QPalette::WindowText, ToQColor(colour, font.textOpacity));
  widget.setPalette(palette);
  if (!font.hasShadow()) {
    widget.setGraphicsEffect(nullptr);
    return;
  }
  // A sharp copy of what the widget draws, behind it: the shadow first,
  // then the text, as DrawFontText does.
  auto* shadow = new QGraphicsDropShadowEffect(&widget);
  shadow->setBlurRadius(0);
  shadow->setOffset(font.shadowX(), font.shadowY());
  shadow->setColor(ToQColor(font.shadowColour, font.shadowOpacity));
  widget.setGraphicsEffect(shadow);
}

}  // namespace exui
