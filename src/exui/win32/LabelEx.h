// A caption drawn in its font value at its alignment. Labels take no mouse
// input (they answer every hit test as transparent), so a press on a label
// reaches what lies beneath (the frame's drag strip).
#pragma once

#include "exui/ControlEx.h"

namespace exui {

class LabelEx : public ControlEx {
 public:
  explicit LabelEx(FrameWindow* parent);

 protected:
  void paint(HDC dc, const RECT& client) override;
  bool takesMouse() const override { return false; }
};

}  // namespace exui
