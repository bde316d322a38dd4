#include "exui/ButtonEx.h"

#include "exui/win32/Painting.h"

namespace exui {

ButtonEx::ButtonEx(FrameWindow* parent) : ControlEx(parent) {}

void ButtonEx::setImageSkin(ImageSkin skin) {
  imageSkin_ = skin;
  repaint();
}

void ButtonEx::paint(HDC dc, const RECT& client) {
  const win32::ButtonLook look = pressed_ && hovered_ ? win32::ButtonLook::Pressed
                                 : hovered_           ? win32::ButtonLook::Hover
                                                      : win32::ButtonLook::Normal;
  if (imageSkin_ != ImageSkin::None) {
    win32::PaintImageSkin(dc, client, imageSkin_, look);
    return;
  }
  win32::PaintButtonSkin(dc, client, look);
  RECT text = client;
  if (look == win32::ButtonLook::Pressed) OffsetRect(&text, 1, 1);  // the caption sinks with the button
  win32::DrawFontText(dc, text, alignment(), captionText(), fontValue(), textColour());
}

void ButtonEx::setHovered(bool hovered) {
  if (hovered == hovered_) return;
  hovered_ = hovered;
  repaint();
}

bool ButtonEx::contains(LPARAM clientPoint) const {
  RECT client;
  GetClientRect(handle(), &client);
  const POINT point{static_cast<short>(LOWORD(clientPoint)), static_cast<short>(HIWORD(clientPoint))};
  return PtInRect(&client, point) != FALSE;
}

void ButtonEx::trackLeave(bool watch) const {
  TRACKMOUSEEVENT track{sizeof track, watch ? DWORD{TME_LEAVE} : DWORD{TME_LEAVE | TME_CANCEL}, handle(), 0};
  TrackMouseEvent(&track);
}

LRESULT ButtonEx::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      if (pressed_) {
        // Held: the look follows whether a release here would click.
        setHovered(contains(lParam));
      } else if (!hovered_) {
        trackLeave(true);
        setHovered(true);
      }
      return 0;
    case WM_MOUSELEAVE:
      if (!pressed_) setHovered(false);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // the second press of a double click presses too
      pressed_ = true;
      hovered_ = true;
      SetCapture(handle());
      repaint();
      return 0;
    case WM_LBUTTONUP: {
      if (!pressed_) return 0;
      pressed_ = false;
      const bool inside = contains(lParam);
      ReleaseCapture();
      hovered_ = inside;
      // A leave while held was passed over: watch for the next one anew.
      trackLeave(inside);
      repaint();
      // Last: a handler may destroy the button's window.
      if (inside && onClicked_) {
        const std::function<void()> handler = onClicked_;
        handler();
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      // The mouse was taken away while held (a system dialog, a menu).
      if (pressed_) {
        pressed_ = false;
        repaint();
      }
      return 0;
    default: return ControlEx::handleMessage(message, wParam, lParam);
  }
}

void OnClicked(ButtonEx& button, std::function<void()> handler) { button.setClickHandler(std::move(handler)); }

}  // namespace exui
