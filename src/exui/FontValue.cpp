/*
 * Builds the kit's eight-part font value from its command's arguments, taken in FontValue's field
 * order and stored unchecked.
 */
#include "exui/FontValue.h"

exui::FontValue exui_shengchengziti_qitamingling(const Text& face, int size, int style, int textOpacity,
                                                 int renderingMode, int shadowOffset, unsigned shadowColour,
                                                 int shadowOpacity) {
  return exui::FontValue{face, size, style, textOpacity, renderingMode, shadowOffset, shadowColour, shadowOpacity};
}
