// Base of the kit's controls: a caption, a tag that is never shown, a font
// value, a text colour and an alignment; a name (the control's Chinese name,
// QObject::objectName) and a place in its window.
#pragma once

#ifdef _WIN32
#include "exui/win32/ControlEx.h"
#else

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

#endif  // _WIN32
