// Texts between a code page and Windows' wide (UTF-16) texts, exactly or not
// at all. Used only inside this folder.
#pragma once

#include "platform/win32/WindowsApi.h"

#include <string>
#include <string_view>

namespace win {

// The wide text of bytes in the code page; false when any of them does not
// convert.
inline bool ToWide(UINT codePage, std::string_view bytes, std::wstring& wide) {
  wide.clear();
  if (bytes.empty()) return true;
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) return false;
  wide.resize(static_cast<std::size_t>(length));
  return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length) == length;
}

// The bytes of a wide text in the code page; false when any character has
// no exact counterpart there (no best fit, no default character).
inline bool FromWide(UINT codePage, std::wstring_view wide, std::string& bytes) {
  bytes.clear();
  if (wide.empty()) return true;
  const int size = static_cast<int>(wide.size());
  // UTF-8 takes neither flag nor the default-character report.
  const bool isUtf8 = codePage == CP_UTF8;
  const DWORD flags = isUtf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* reportDefault = isUtf8 ? nullptr : &usedDefault;
  const int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, reportDefault);
  if (length <= 0 || usedDefault) return false;
  bytes.resize(static_cast<std::size_t>(length));
  return WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, nullptr, reportDefault) ==
             length &&
         !usedDefault;
}

}  // namespace win
