// A picture box on Win32: shows the program's emblem, centred. Takes no
// mouse input, like a label.
#pragma once

#include "exui/ControlEx.h"

namespace exui {

class PictureEx : public ControlEx {
 public:
  explicit PictureEx(FrameWindow* parent);

 protected:
  void paint(HDC dc, const RECT& client) override;
  bool takesMouse() const override { return false; }
};

}  // namespace exui
