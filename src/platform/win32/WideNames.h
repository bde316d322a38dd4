// Names and values between the program's ANSI texts and Windows' wide ("W")
// functions, for the "A" functions of this folder. Used only inside it.
#pragma once

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

namespace win {

// The wide form of an ANSI name or value (AnsiCodePage.h); nothing, with
// ERROR_INVALID_NAME, when it converts to none.
std::optional<std::wstring> WideName(LPCSTR ansi);

// The same for a path that a file function opens: from MAX_PATH on, an
// absolute path gets the "\\?\" prefix (made full first, since the prefix
// turns off Windows' own clean-up of ".", ".." and '/'), so that no length
// that the file system takes is refused, whatever the system's long-path
// setting.
std::optional<std::wstring> WideFileName(LPCSTR ansi);

// The text of a wide call that answers a buffer too small with the size it
// needs (GetFullPathNameW, GetEnvironmentVariableW, GetSystemDirectoryW);
// nothing when the call fails. call(buffer, size) is the call.
template <typename Call>
std::optional<std::wstring> WideTextOfNeededSize(Call call) {
  std::wstring text(MAX_PATH, L'\0');
  for (;;) {
    const auto size = static_cast<DWORD>(text.size());
    SetLastError(ERROR_SUCCESS);  // an empty text answers 0 too
    const DWORD length = call(text.data(), size);
    if (length < size) {
      if (length == 0 && GetLastError() != ERROR_SUCCESS) return std::nullopt;
      text.resize(length);
      return text;
    }
    text.resize(length);
  }
}

// The text of a wide call that cuts it to the buffer (GetModuleFileNameW,
// GetModuleFileNameExW): the buffer grows until the text leaves room to
// spare, which a cut one never does.
template <typename Call>
std::optional<std::wstring> WideTextCutToBuffer(Call call) {
  std::wstring text(MAX_PATH, L'\0');
  for (;;) {
    const auto size = static_cast<DWORD>(text.size());
    const DWORD length = call(text.data(), size);
    if (length == 0) return std::nullopt;
    if (length + 1 < size) {
      text.resize(length);
      return text;
    }
    text.resize(text.size() * 2);
  }
}

}  // namespace win
