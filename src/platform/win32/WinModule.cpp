/*
 * Converts the module path, read through the growing-buffer wide call, to ANSI and cuts it to the
 * caller's buffer; it changes directory through the converted name without the long-path prefix.
 */
#include "platform/WinModule.h"

#include "platform/AnsiBuffer.h"
#include "platform/AnsiCodePage.h"
#include "platform/win32/WideNames.h"

namespace win {

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  const std::optional<std::wstring> path =
      WideTextCutToBuffer([&](LPWSTR buffer, DWORD size) { return ::GetModuleFileNameW(hModule, buffer, size); });
  if (!path) return 0;
  return CopyCutToFitAnsweringTheCut(FileSystemToAnsi(*path), lpFilename, nSize);
}

BOOL SetCurrentDirectoryA(LPCSTR lpPathName) {
  const std::optional<std::wstring> path = WideName(lpPathName);
  return path ? ::SetCurrentDirectoryW(path->c_str()) : FALSE;
}

}  // namespace win
