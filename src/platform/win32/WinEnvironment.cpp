/*
 * Wraps the wide environment functions: names and values go through WideName, and a value read
 * back is converted to ANSI and copied into the caller's buffer.
 */
#include "platform/WinEnvironment.h"

#include "platform/AnsiBuffer.h"
#include "platform/AnsiCodePage.h"
#include "platform/win32/WideNames.h"

namespace win {

DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize) {
  const std::optional<std::wstring> name = WideName(lpName);
  if (!name) return 0;
  const std::optional<std::wstring> value = WideTextOfNeededSize(
      [&](LPWSTR buffer, DWORD size) { return ::GetEnvironmentVariableW(name->c_str(), buffer, size); });
  // An unset variable fails inside the wide call, whose own error number is left for the caller;
  // an empty value is an empty text, not a failure.
  if (!value) return 0;
  return CopyWholeOrSizeNeeded(FileSystemToAnsi(*value), lpBuffer, nSize);
}

BOOL SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue) {
  const std::optional<std::wstring> name = WideName(lpName);
  if (!name) return FALSE;
  if (lpValue == nullptr) return ::SetEnvironmentVariableW(name->c_str(), nullptr);
  const std::optional<std::wstring> value = WideName(lpValue);
  return value ? ::SetEnvironmentVariableW(name->c_str(), value->c_str()) : FALSE;
}

}  // namespace win
