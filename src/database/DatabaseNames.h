// Names of databases: the alias rule and the paths derived from a database
// path. Texts are GBK: a byte of 0x80 or above and the byte after it are one
// character, so a trail byte is never taken for a dot or a separator.
#pragma once

#include "runtime/Text.h"

// The alias rule: ASCII letters, digits and "_", Chinese characters, the
// full-width digits, letters and low line, hiragana, katakana and A960; the
// first character not a digit (ASCII or full-width).
bool IsValidName(const Text& name);

// Appends ".EDB" when the file name has no dot, "EDB" when it ends in one.
Text AddDefaultExtension(const Text& path);

// The memo file beside a database: its extension replaced by "EDT".
Text MemoFilePath(const Text& path);

// The file name without folder and extension.
Text DefaultNameOf(const Text& path);
