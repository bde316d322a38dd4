#include "exui/InsertionRule.h"

#include "exui/Kit.h"

#include <algorithm>

namespace exui {
namespace {

bool IsDigits(std::u16string_view text) {
  return std::ranges::all_of(text, [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// A single line takes what comes before the first line break; a NUL ends
// a GBK text, so it ends the insertion as well.
std::u16string_view FirstLine(std::u16string_view text) {
  return text.substr(0, std::min(text.find_first_of(std::u16string_view(u"\r\n\0", 3)), text.size()));
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The longest head of text, in whole characters, that takes at most
// freeBytes bytes in GBK.
std::u16string_view HeadWithin(std::u16string_view text, std::size_t freeBytes, const GbkOf& gbkOf) {
  std::size_t used = 0;
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t width = IsHighSurrogate(text[end]) && end + 1 < text.size() ? 2 : 1;
    used += GbkLength(text.substr(end, width), gbkOf);
    if (used > freeBytes) break;
    end += width;
  }
  return text.substr(0, end);
}

}  // namespace

std::size_t GbkLength(std::u16string_view text, const GbkOf& gbkOf) {
  Text gbk;
  gbkOf(text, gbk);
  return gbk.size();
}

std::u16string AdmittedInsertion(std::u16string_view text, const InsertionLimits& limits, const GbkOf& gbkOf) {
  const std::u16string_view insertion = FirstLine(text);
  // The content is searched as it is shown: a character GBK cannot hold (an
  // emoji, Hangul) would become '?' in it.
  Text gbk;
  if (!gbkOf(insertion, gbk)) return {};
  if ((limits.inputFilter & kFilterDigitsOnly) != 0 && !IsDigits(insertion)) return {};
  if (limits.maxLength == 0) return std::u16string(insertion);
  const auto maximum = static_cast<std::size_t>(limits.maxLength);
  const std::size_t free = limits.keptBytes < maximum ? maximum - limits.keptBytes : 0;
  return std::u16string(HeadWithin(insertion, free, gbkOf));
}

}  // namespace exui
