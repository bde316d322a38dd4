// Colours of the kit are Windows colour values (COLORREF): 0x00BBGGRR.
#pragma once

namespace exui {

constexpr unsigned RgbColour(int r, int g, int b) {
  return static_cast<unsigned>(r & 0xFF) | static_cast<unsigned>(g & 0xFF) << 8 | static_cast<unsigned>(b & 0xFF) << 16;
}

// The accent green of the skin's captions, frames and highlights: the one
// place it is written.
inline constexpr unsigned kAccentColour = RgbColour(43, 249, 38);

}  // namespace exui
