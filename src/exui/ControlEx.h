// Base of the kit's controls: a caption, a tag that is never shown, a font
// value, a text colour and an alignment; a name (the control's Chinese name,
// QObject::objectName) and a place in its window.
#pragma once

#ifdef _WIN32
#include "exui/win32/ControlEx.h"
#else

#include "exui/Colour.h"
#include "exui/FontValue.h"
#include "exui/Kit.h"
#include "runtime/Text.h"

#include <QWidget>

namespace exui {

inline constexpr unsigned kDefaultTextColour = RgbColour(220, 220, 220);

class ControlEx : public QWidget {
  Q_OBJECT
 public:
  explicit ControlEx(QWidget* parent = nullptr);

  virtual Text caption() const;
  virtual void setCaption(const Text& caption);

  // The object name, GBK.
  Text name() const;
  void setName(const Text& name);
  Rect place() const;
  void setPlace(const Rect& place);

  Text tag() const { return tag_; }
  void setTag(const Text& tag) { tag_ = tag; }

  const FontValue& fontValue() const { return font_; }
  void setFontValue(const FontValue& font);

  unsigned textColour() const { return textColour_; }
  void setTextColour(unsigned colour);

  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);

 protected:
  // After the caption, font value, colour or alignment changed; repaints.
  virtual void appearanceChanged();
  QString captionString() const;

 private:
  Text caption_;
  Text tag_;
  FontValue font_;
  unsigned textColour_ = kDefaultTextColour;
  Alignment alignment_ = kAlignCenter;
};

}  // namespace exui

#endif  // _WIN32
