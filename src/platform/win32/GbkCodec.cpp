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
