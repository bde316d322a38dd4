// Colours of the kit are Windows colour values (COLORREF): 0x00BBGGRR.
#pragma once

#include <QColor>

namespace exui {

constexpr unsigned RgbColour(int r, int g, int b) {
  return static_cast<unsigned>(r & 0xFF) | static_cast<unsigned>(g & 0xFF) << 8 | static_cast<unsigned>(b & 0xFF) << 16;
}

// opacity: 0 (invisible) to 255 (opaque).
inline QColor ToQColor(unsigned colour, int opacity = 255) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, qBound(0, opacity, 255));
}

}  // namespace exui
