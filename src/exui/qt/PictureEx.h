// The Qt side of exui/PictureEx.h.
#pragma once

#include "exui/ControlEx.h"

#include <QImage>

namespace exui {

class PictureEx : public ControlEx {
  Q_OBJECT
 public:
  explicit PictureEx(QWidget* parent = nullptr);

  QImage picture() const { return picture_; }
  void setPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// The program's emblem, drawn by code: size x size pixels, ARGB.
QImage DrawEmblem(int size = 32);

}  // namespace exui
