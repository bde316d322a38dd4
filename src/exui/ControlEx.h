// Base of the kit's controls: a caption, a tag that is never shown, a font
// value, a text colour and an alignment. The object name (the control's
// Chinese name) is QObject::objectName.
#pragma once

#include "exui/Colour.h"
#include "exui/FontValue.h"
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

  Text tag() const { return tag_; }
  void setTag(const Text& tag) { tag_ = tag; }

  const FontValue& fontValue() const { return font_; }
  void setFontValue(const FontValue& font);

  unsigned textColour() const { return textColour_; }
  void setTextColour(unsigned colour);

  Qt::Alignment alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment alignment);

 protected:
  // After the caption, font value, colour or alignment changed; repaints.
  virtual void appearanceChanged();
  QString captionString() const;

 private:
  Text caption_;
  Text tag_;
  FontValue font_;
  unsigned textColour_ = kDefaultTextColour;
  Qt::Alignment alignment_ = Qt::AlignCenter;
};

}  // namespace exui
