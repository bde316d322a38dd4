// The window skin on Win32: covers its frame, beneath every other control,
// and draws the background and the frame. It takes no mouse input itself:
// a press goes to the frame, whose top strip moves the window.
#pragma once

#include "exui/ControlEx.h"

namespace exui {

class WindowEx : public ControlEx {
 public:
  explicit WindowEx(FrameWindow* parent);

 protected:
  void paint(HDC dc, const RECT& client) override;
  bool paintsWhole() const override { return true; }
  bool takesMouse() const override { return false; }
};

}  // namespace exui
