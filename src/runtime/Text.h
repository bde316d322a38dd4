// Text operations of the application runtime. A text is a byte string of
// code page 936 (GBK); a double-byte character is a lead byte of 0x81..0xFE
// followed by its trail byte, and matches never start inside one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

using Text = std::string;

// Whether byte begins a double-byte character (its trail byte follows it).
constexpr bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// 1-based byte position of the first occurrence of pattern in text at or after
// byte position start (1 = from the beginning), or -1. Only positions at
// character boundaries count. An empty pattern is found (at start) only in a
// non-empty text. With ignoreAsciiCase, A-Z equal a-z; nothing else folds.
// A start below 1 counts as 1; a start inside a double-byte character searches
// from the next character; a start past the last byte finds nothing.
int FindText(const Text& text, const Text& pattern, int start = 1, bool ignoreAsciiCase = false);

// Every non-overlapping occurrence of pattern, found at character boundaries
// from left to right, replaced. An empty pattern replaces nothing.
Text ReplaceText(const Text& text, const Text& pattern, const Text& replacement, bool ignoreAsciiCase = false);

// ASCII letters only; the bytes of double-byte characters are never changed.
Text ToUpper(const Text& text);
Text ToLower(const Text& text);

// The first n bytes; the whole text when it is shorter; empty when n < 1.
Text LeftText(const Text& text, int n);

// The byte length of the first count characters; a lead byte keeps the byte
// after it, so a double-byte character is never split.
std::size_t GbkHeadLength(std::string_view gbk, std::size_t count);

// Whole-text equality that takes an ASCII capital and its small letter as
// equal and compares double-byte characters exactly.
bool EqualIgnoringAsciiCase(const Text& a, const Text& b);

// Conversion between GBK texts and UTF-8, for the places where text meets
// Unicode (drawing, typing, file names on disk). Invalid or cut-off GBK
// sequences become U+FFFD; nothing is dropped and nothing throws.
std::string GbkToUtf8(const Text& gbk);

// Characters that GBK cannot hold become '?'.
Text Utf8ToGbk(const std::string& utf8);

// A user text written in UTF-8 in the source, as the program's GBK bytes.
// Each is converted once, where it is held (a static const), and listed, so
// a test can check that every text of the program converts without loss.
Text Gbk(std::string_view utf8);

struct SourceText {
  std::string utf8;
  Text gbk;
};
// Every text Gbk has converted so far, in the order converted.
std::vector<SourceText> SourceTexts();
