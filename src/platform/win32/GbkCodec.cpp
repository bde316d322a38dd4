// GBK <-> UTF-8 through Windows' code page 936, named explicitly so the
// result does not depend on the system's ANSI code page. Windows' table maps
// GBK's unassigned and user-defined codes into the Private Use Area and
// converts the rest as iconv does; the rules both sides keep: GbkCodec.h.
//
// A whole text is converted in one call when it holds nothing to refuse; the
// rare text that does is converted character by character, so that each
// refused sequence becomes one stand-in exactly where iconv would put it.
#include "platform/GbkCodec.h"

#include "platform/win32/WideText.h"

#include <algorithm>

namespace win {

namespace {

constexpr UINT kGbkCodePage = 936;

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool HasPrivateUse(std::wstring_view wide) {
  return std::any_of(wide.begin(), wide.end(), [](wchar_t c) { return IsPrivateUse(static_cast<char32_t>(c)); });
}

// A GBK text with no refused sequence, converted in one call.
bool ConvertWholeGbk(std::string_view gbk, std::string& utf8) {
  std::wstring wide;
  return ToWide(kGbkCodePage, gbk, wide) && !HasPrivateUse(wide) && FromWide(CP_UTF8, wide, utf8);
}

// Bytes of the GBK character at index as GBK counts them: a lead byte with a
// trail byte (0x40..0x7E, 0x80..0xFE) is two, anything else one.
std::size_t GbkCharacterLength(std::string_view gbk, std::size_t index) {
  const auto lead = static_cast<unsigned char>(gbk[index]);
  if (lead < 0x81 || lead > 0xFE || index + 1 >= gbk.size()) return 1;
  const auto trail = static_cast<unsigned char>(gbk[index + 1]);
  return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFE) ? 2 : 1;
}

// Bytes of the well-formed UTF-8 character at index, or 0 when there is none
// (as UTF-8 allows it: no overlong form, no surrogate, nothing past U+10FFFF).
std::size_t Utf8CharacterLength(std::string_view utf8, std::size_t index) {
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

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  std::string utf8;
  if (IsAscii(gbk)) return std::string(gbk);
  if (ConvertWholeGbk(gbk, utf8)) return utf8;
  utf8.clear();
  std::string character;
  std::size_t index = 0;
  while (index < gbk.size()) {
    const std::size_t length = GbkCharacterLength(gbk, index);
    if (ConvertWholeGbk(gbk.substr(index, length), character)) {
      utf8 += character;
      index += length;
    } else {
      utf8 += "\uFFFD";  // as UTF-8
      index += InvalidGbkLength(gbk, index);
    }
  }
  return utf8;
}

std::string Utf8ToGbk(std::string_view utf8) {
  std::string gbk;
  if (IsAscii(utf8)) return std::string(utf8);
  std::wstring wide;
  if (ToWide(CP_UTF8, utf8, wide) && !HasPrivateUse(wide) && FromWide(kGbkCodePage, wide, gbk)) return gbk;
  gbk.clear();
  std::string character;
  std::size_t index = 0;
  while (index < utf8.size()) {
    const std::size_t length = Utf8CharacterLength(utf8, index);
    if (length > 0 && ToWide(CP_UTF8, utf8.substr(index, length), wide) && !HasPrivateUse(wide) &&
        FromWide(kGbkCodePage, wide, character)) {
      gbk += character;
      index += length;
    } else {
      gbk += kUnrepresentableInGbk;
      index += length > 0 ? length : InvalidUtf8Length(utf8, index);
    }
  }
  return gbk;
}

}  // namespace win
