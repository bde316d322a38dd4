// The Qt side of exui/WindowEx.h.
#pragma once

#include "exui/ControlEx.h"

#include <QPoint>

namespace exui {

class WindowEx : public ControlEx {
  Q_OBJECT
 public:
  // With a parent: becomes the parent's bottom-most child and follows its
  // size. Without: is itself the top-level window.
  explicit WindowEx(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool dragging_ = false;
  QPoint dragOffset_;  // press point relative to the window's top left
};

}  // namespace exui
