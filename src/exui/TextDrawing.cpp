#include "exui/TextDrawing.h"

#include "exui/Colour.h"
#include "runtime/GbkCodec.h"

#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QWidget>

namespace exui {
namespace {

// The face the window asks for, and the installed face of the same design
// that stands in for it where it is missing (fontconfig has no alias for it).
const char kAskedFace[] = "微软雅黑";
const char kStandInFace[] = "WenQuanYi Micro Hei";

void SubstituteMissingFaceOnce()
{
    static const bool done = [] {
        const QString asked = QString::fromUtf8(kAskedFace);
        if (!QFontDatabase::families().contains(asked))
            QFont::insertSubstitution(asked, QString::fromUtf8(kStandInFace));
        return true;
    }();
    (void)done;
}

} // namespace

QString ToQString(const Text& gbk)
{
    return QString::fromStdString(GbkToUtf8(gbk));
}

Text ToText(const QString& text)
{
    return Utf8ToGbk(text.toStdString());
}

QFont ToQFont(const FontValue& font)
{
    SubstituteMissingFaceOnce();
    QFont qfont(ToQString(font.face));
    qfont.setPixelSize(qMax(1, font.size));
    qfont.setBold(font.style == kStyleBold);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    return qfont;
}

void DrawFontText(QPainter& painter, const QRect& rect, int flags, const QString& text, const FontValue& font,
                  unsigned colour)
{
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

void ApplyFontValue(QWidget& widget, const FontValue& font, unsigned colour)
{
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

} // namespace exui
