// The kit's skins, drawn by code: one dark palette and the painting of each
// control's background, so the controls' paintEvents only place things.
#pragma once

#include "exui/Kit.h"
#include "exui/TextDrawing.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace exui {

enum class ButtonLook { Normal, Hover, Pressed };

namespace skin {
// The accent green (exui::kAccentColour) at an opacity, for painting.
inline QColor Accent(int opacity = 255) { return ToQColor(kAccentColour, opacity); }

inline const QColor kWindowTop(28, 31, 36);
inline const QColor kWindowBottom(12, 14, 17);
inline const QColor kFrameOuter(0, 0, 0);
inline const QColor kFrameInner(78, 96, 82);
inline const QColor kAccent = Accent();
inline const QColor kListBackground(16, 18, 21, 235);
inline const QColor kListHoverRow = Accent(34);
inline const QColor kListSelectedRow = Accent(52);
inline const QColor kListSelectedEdge = Accent(150);
inline const QColor kHeaderTop(44, 50, 56);
inline const QColor kHeaderBottom(24, 27, 31);
inline const QColor kHeaderSeparator(70, 80, 74);
inline const QColor kEditBackground(8, 10, 12, 220);
inline const QColor kEditFrame(70, 84, 74);
inline const QColor kEditFrameFocused = Accent(170);
}  // namespace skin

void PaintWindowSkin(QPainter& painter, const QRect& rect, int stripHeight);
void PaintButtonSkin(QPainter& painter, const QRect& rect, ButtonLook look);
void PaintEditFrame(QPainter& painter, const QRect& rect, bool focused);
void PaintListFrame(QPainter& painter, const QRect& rect);

// A 32 x 32 picture of a captionless button in one of its three states.
QImage ImageSkinPicture(ImageSkin skin, ButtonLook look);

// Style sheet for the list's scroll bars and their corner.
QString ScrollBarStyleSheet();

}  // namespace exui
