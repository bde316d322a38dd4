// Traditional-to-simplified conversion of GBK text, character by character
// through a fixed 126 x 190 table. Keeps the length and the character
// boundaries of the text, so converting twice changes nothing.
#pragma once

#include "runtime/Text.h"

Text ConvertTraditionalToSimplified(const Text& text);
