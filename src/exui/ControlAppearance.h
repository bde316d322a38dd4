// What every control of the kit holds, whichever backend draws it: a
// caption, a tag that is never shown, a font value, a text colour and an
// alignment. Each backend's ControlEx adds the window and repaints when
// any of them changes.
#pragma once

#include "exui/Colour.h"
#include "exui/FontValue.h"
#include "exui/Kit.h"
#include "runtime/Text.h"

namespace exui {

inline constexpr unsigned kDefaultTextColour = RgbColour(220, 220, 220);

class ControlAppearance {
 public:
  virtual ~ControlAppearance() = default;

  virtual Text caption() const { return caption_; }
  virtual void setCaption(const Text& caption);

  Text tag() const { return tag_; }
  void setTag(const Text& tag) { tag_ = tag; }

  const FontValue& fontValue() const { return font_; }
  void setFontValue(const FontValue& font);

  unsigned textColour() const { return textColour_; }
  void setTextColour(unsigned colour);

  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);

 protected:
  // After the caption, font value, colour or alignment changed.
  virtual void appearanceChanged() = 0;

 private:
  Text caption_;
  Text tag_;
  FontValue font_;
  unsigned textColour_ = kDefaultTextColour;
  Alignment alignment_ = kAlignCenter;
};

}  // namespace exui
