/*
 * Paints the program's emblem at its default size, centred in the whole client area.
 */
#include "exui/PictureEx.h"

#include "exui/win32/Painting.h"

namespace exui {

PictureEx::PictureEx(FrameWindow* parent) : ControlEx(parent) {}

void PictureEx::paint(HDC dc, const RECT& client) { win32::PaintEmblem(dc, client); }

}  // namespace exui
