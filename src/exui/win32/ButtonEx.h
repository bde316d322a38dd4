// A button drawn by the kit on Win32: normal, hover and pressed looks (the
// mouse's leaving is tracked with TrackMouseEvent). The click handler runs
// when the left button is pressed and released over the button; the button
// holds the mouse between the two. It never takes the keyboard focus.
#pragma once

#include "exui/ControlEx.h"

#include <functional>

namespace exui {

class ButtonEx : public ControlEx {
 public:
  explicit ButtonEx(FrameWindow* parent);

  ImageSkin imageSkin() const { return imageSkin_; }
  void setImageSkin(ImageSkin skin);

  bool isHovered() const { return hovered_; }
  bool isPressed() const { return pressed_; }

  // Replaces the handler set before.
  void setClickHandler(std::function<void()> handler) { onClicked_ = std::move(handler); }

 protected:
  void paint(HDC dc, const RECT& client) override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void setHovered(bool hovered);
  bool contains(LPARAM clientPoint) const;
  void trackLeave(bool watch) const;

  ImageSkin imageSkin_ = ImageSkin::None;
  bool hovered_ = false;
  bool pressed_ = false;  // left button went down here and is still down
  std::function<void()> onClicked_;
};

}  // namespace exui
