/*
 * Each setter stores its value and then calls appearanceChanged(), which a backend's control
 * implements to repaint. The tag's setter calls nothing, since a tag is never shown.
 */
#include "exui/ControlAppearance.h"

namespace exui {

void ControlAppearance::setCaption(const Text& caption) {
  caption_ = caption;
  appearanceChanged();
}

void ControlAppearance::setFontValue(const FontValue& font) {
  font_ = font;
  appearanceChanged();
}

void ControlAppearance::setTextColour(unsigned colour) {
  textColour_ = colour;
  appearanceChanged();
}

void ControlAppearance::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  appearanceChanged();
}

}  // namespace exui
