// Conversion between GBK texts and UTF-8, for the places where text meets
// Unicode (drawing, typing, file names on disk). Invalid or cut-off GBK
// sequences become U+FFFD; nothing is dropped and nothing throws.
#pragma once

#include "runtime/Text.h"

#include <string>

std::string GbkToUtf8(const Text& gbk);

// Characters that GBK cannot hold become '?'.
Text Utf8ToGbk(const std::string& utf8);
