// A caption drawn in its font value at its alignment. Labels take no mouse
// input, so a press on a label reaches what lies beneath (the window skin's
// drag strip).
#pragma once

#ifdef _WIN32
#include "exui/win32/LabelEx.h"
#else

#include "exui/ControlEx.h"

namespace exui {

class LabelEx : public ControlEx {
  Q_OBJECT
 public:
  explicit LabelEx(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace exui

#endif  // _WIN32
