/*
 * Stretches the window skin over its parent's whole client area, puts it below its sibling
 * windows, and paints it with its drag strip.
 */
#include "exui/WindowEx.h"

#include "exui/FrameWindow.h"
#include "exui/win32/Painting.h"

namespace exui {

WindowEx::WindowEx(FrameWindow* parent) : ControlEx(parent) {
  if (parent == nullptr) return;
  RECT client;
  GetClientRect(parent->handle(), &client);
  setPlace({0, 0, client.right, client.bottom});
  // The zero place and size are ignored because of the flags; only the position in the z-order
  // changes.
  SetWindowPos(handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void WindowEx::paint(HDC dc, const RECT& client) { win32::PaintWindowSkin(dc, client, kDragStripHeight); }

}  // namespace exui
