/*
 * Checks aliases against the name rule and derives a database's file names from its path, reading
 * texts as GBK so that a lead byte always takes the byte after it along. FindLastMarks finds the
 * last separator and the last dot in one pass. DotEndsTheName decides whether that dot belongs to
 * the file name. The three path functions then cut or extend the path at those two positions.
 */
#include "database/DatabaseNames.h"

#include "platform/PathSeparator.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr unsigned char kFirstDoubleByteLead = 0x80;

bool IsDoubleByteLead(unsigned char byte) { return byte >= kFirstDoubleByteLead; }

struct LastMarks {
  std::size_t separator = Text::npos;
  std::size_t dot = Text::npos;
};

// The last separator and the last dot, stepping over double-byte characters.
LastMarks FindLastMarks(const Text& path) {
  LastMarks marks;
  for (std::size_t at = 0; at < path.size(); ++at) {
    const auto byte = static_cast<unsigned char>(path[at]);
    if (IsDoubleByteLead(byte)) {
      // Steps over the trail byte, so a trail byte equal to a dot or the separator is never
      // recorded.
      ++at;
    } else if (byte == win::PATH_SEPARATOR) {
      marks.separator = at;
    } else if (byte == '.') {
      marks.dot = at;
    }
  }
  return marks;
}

// In "a.b\c" the dot (at 1) comes before the separator (at 3), so the name "c" has no extension.
bool DotEndsTheName(const LastMarks& marks) {
  return marks.dot != Text::npos && (marks.separator == Text::npos || marks.dot > marks.separator);
}

bool InRange(std::uint16_t code, std::uint16_t first, std::uint16_t last) { return code >= first && code <= last; }

bool IsFullWidthDigit(std::uint16_t code) { return InRange(code, 0xA3B0, 0xA3B9); }

bool IsAllowedDoubleByte(std::uint16_t code) {
  const unsigned lead = code >> 8;
  return InRange(static_cast<std::uint16_t>(lead), 0x81, 0xA0) ||
         InRange(static_cast<std::uint16_t>(lead), 0xAA, 0xFE) || IsFullWidthDigit(code) ||
         InRange(code, 0xA3C1, 0xA3DA) || InRange(code, 0xA3E1, 0xA3FA) || code == 0xA3DF ||  // full-width low line
         InRange(code, 0xA4A1, 0xA4F3) ||                                                     // hiragana
         InRange(code, 0xA5A1, 0xA5F6) ||                                                     // katakana
         code == 0xA960;
}

bool IsAllowedSingleByte(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '_';
}

}  // namespace

bool IsValidName(const Text& name) {
  for (std::size_t at = 0; at < name.size(); ++at) {
    const auto byte = static_cast<unsigned char>(name[at]);
    const bool first = at == 0;
    if (!IsDoubleByteLead(byte)) {
      // ASCII digits pass except in first place: "_1" is valid and "1_" is not.
      if (!IsAllowedSingleByte(byte) || (first && byte >= '0' && byte <= '9')) return false;
      continue;
    }
    // A lead byte at the very end pairs with the text's terminating zero.
    const auto trail = at + 1 < name.size() ? static_cast<unsigned char>(name[at + 1]) : 0;
    const auto code = static_cast<std::uint16_t>(byte << 8 | trail);
    // A full-width digit passes the range test but, like an ASCII digit, is refused in first
    // place.
    if (!IsAllowedDoubleByte(code) || (first && IsFullWidthDigit(code))) return false;
    ++at;
  }
  return true;
}

Text AddDefaultExtension(const Text& path) {
  const LastMarks marks = FindLastMarks(path);
  // "C:\db\cat" becomes "C:\db\cat.EDB", "cat." becomes "cat.EDB", and "cat.dat" is kept as it is.
  if (!DotEndsTheName(marks)) return path + ".EDB";
  if (marks.dot + 1 == path.size()) return path + "EDB";
  return path;
}

Text MemoFilePath(const Text& path) {
  const LastMarks marks = FindLastMarks(path);
  // With no dot in the name the whole path is the stem, so "cat" gives "cat.EDT".
  const Text stem = DotEndsTheName(marks) ? path.substr(0, marks.dot) : path;
  return stem + ".EDT";
}

Text DefaultNameOf(const Text& path) {
  const LastMarks marks = FindLastMarks(path);
  // For "C:\db\cat.EDB", start 6 and end 9 give "cat".
  const std::size_t start = marks.separator == Text::npos ? 0 : marks.separator + 1;
  const std::size_t end = DotEndsTheName(marks) ? marks.dot : path.size();
  return path.substr(start, end - start);
}
