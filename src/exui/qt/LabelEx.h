// The Qt side of exui/LabelEx.h.
#pragma once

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
