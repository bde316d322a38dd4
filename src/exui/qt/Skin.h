// The kit's skins, drawn by code: one dark palette and the painting of each
// control's background, so the controls' paintEvents only place things.
#pragma once

#include "exui/Kit.h"
#include "exui/Palette.h"
#include "exui/qt/TextDrawing.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace exui {

enum class ButtonLook { Normal, Hover, Pressed };

// A colour of the palette as Qt paints it.
inline QColor ToQColor(Rgba colour) { return QColor(colour.r, colour.g, colour.b, colour.a); }

void PaintWindowSkin(QPainter& painter, const QRect& rect, int stripHeight);
void PaintButtonSkin(QPainter& painter, const QRect& rect, ButtonLook look);
void PaintEditFrame(QPainter& painter, const QRect& rect, bool focused);
void PaintListFrame(QPainter& painter, const QRect& rect);

// A 32 x 32 picture of a captionless button in one of its three states.
QImage ImageSkinPicture(ImageSkin skin, ButtonLook look);

// Style sheet for the list's scroll bars and their corner.
QString ScrollBarStyleSheet();

}  // namespace exui
