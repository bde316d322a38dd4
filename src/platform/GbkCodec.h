// The program's one converter between code page 936 (GBK) and UTF-8, for the
// places where its GBK texts meet Unicode (drawing, typing, COM's wide texts).
// Each platform converts with its own tables (iconv here, Windows' code page
// 936 there); the rules below make both give the same result:
//
// - GBK to UTF-8: a byte sequence that is not a GBK character becomes one
//   U+FFFD, and conversion goes on after it (see InvalidGbkLength). 0x80 is
//   the euro sign. Codes GBK leaves unassigned or to its users (0xFF, FE FE,
//   AA A1, A2 AB, ...) are not characters: Windows maps them into the Private
//   Use Area, iconv refuses them; both give U+FFFD.
// - UTF-8 to GBK: a character GBK cannot hold, a private-use character, or a
//   broken UTF-8 sequence (see InvalidUtf8Length) becomes one '?'; no
//   look-alike ("best fit") is put in its place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win {

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';
inline constexpr char kUnrepresentableInGbk = '?';

constexpr bool IsPrivateUse(char32_t character) { return character >= 0xE000 && character <= 0xF8FF; }

// Bytes of a GBK sequence that does not convert, to step over: a lead byte
// (0x81..0xFE) takes a following non-ASCII byte with it, while an ASCII byte
// after it stays, so that a broken character never swallows a letter or a
// separator.
inline std::size_t InvalidGbkLength(std::string_view text, std::size_t index) {
  const auto byte = static_cast<unsigned char>(text[index]);
  const bool isLead = byte >= 0x81 && byte <= 0xFE;
  const bool highByteFollows = index + 1 < text.size() && static_cast<unsigned char>(text[index + 1]) >= 0x80;
  return isLead && highByteFollows ? 2 : 1;
}

// Bytes of the GBK character at index as GBK counts them: a lead byte with a
// trail byte (0x40..0x7E, 0x80..0xFE) is two, anything else one.
inline std::size_t GbkCharacterLength(std::string_view gbk, std::size_t index) {
  const auto lead = static_cast<unsigned char>(gbk[index]);
  if (lead < 0x81 || lead > 0xFE || index + 1 >= gbk.size()) return 1;
  const auto trail = static_cast<unsigned char>(gbk[index + 1]);
  return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFE) ? 2 : 1;
}

// Bytes of the UTF-8 sequence at index that does not convert: a whole
// character, or a cut-off one with the continuation bytes it has, so that
// each becomes one '?'.
inline std::size_t InvalidUtf8Length(std::string_view text, std::size_t index) {
  const auto lead = static_cast<unsigned char>(text[index]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  }
  std::size_t taken = 1;
  while (taken < length && index + taken < text.size() &&
         (static_cast<unsigned char>(text[index + taken]) & 0xC0) == 0x80) {
    ++taken;
  }
  return taken;
}

// Bytes of the well-formed UTF-8 character at index, or 0 when there is none
// (as UTF-8 allows it: no overlong form, no surrogate, nothing past U+10FFFF).
inline std::size_t Utf8CharacterLength(std::string_view utf8, std::size_t index) {
  const std::size_t length = InvalidUtf8Length(utf8, index);
  const auto lead = static_cast<unsigned char>(utf8[index]);
  if (lead < 0x80) return 1;
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t expected = lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : 4;
  if (length != expected) return 0;
  const auto second = static_cast<unsigned char>(utf8[index + 1]);
  if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
  if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
  if (lead == 0xF0 && second < 0x90) return 0;   // overlong
  if (lead == 0xF4 && second >= 0x90) return 0;  // past U+10FFFF
  return length;
}

}  // namespace win
