// The Qt side of exui/ButtonEx.h.
#pragma once

#include "exui/ControlEx.h"

namespace exui {

class ButtonEx : public ControlEx {
  Q_OBJECT
 public:
  explicit ButtonEx(QWidget* parent = nullptr);

  ImageSkin imageSkin() const { return imageSkin_; }
  void setImageSkin(ImageSkin skin);

  bool isHovered() const { return hovered_; }
  bool isPressed() const { return pressed_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  ImageSkin imageSkin_ = ImageSkin::None;
  bool hovered_ = false;
  bool pressed_ = false;  // left button went down here and is still down
};

}  // namespace exui
