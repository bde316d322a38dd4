/*
 * Draws the label's caption text in its font value, aligned left and vertically centred unless its
 * alignment is changed.
 */
#include "exui/LabelEx.h"

#include "exui/win32/Painting.h"

namespace exui {

LabelEx::LabelEx(FrameWindow* parent) : ControlEx(parent) { setAlignment(kAlignLeft | kAlignVCenter); }

void LabelEx::paint(HDC dc, const RECT& client) {
  win32::DrawFontText(dc, client, alignment(), captionText(), fontValue(), textColour());
}

}  // namespace exui
