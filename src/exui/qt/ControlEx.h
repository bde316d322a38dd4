// The Qt side of exui/ControlEx.h.
#pragma once

#include "exui/ControlAppearance.h"
#include "runtime/Text.h"

#include <QWidget>

namespace exui {

class ControlEx : public QWidget, public ControlAppearance {
  Q_OBJECT
 public:
  explicit ControlEx(QWidget* parent = nullptr);

  // The object name, GBK.
  Text name() const;
  void setName(const Text& name);
  Rect place() const;
  void setPlace(const Rect& place);

 protected:
  // After the caption, font value, colour or alignment changed; repaints.
  void appearanceChanged() override;
  QString captionString() const;
};

}  // namespace exui
