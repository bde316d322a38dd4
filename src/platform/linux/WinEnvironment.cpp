#include "platform/WinEnvironment.h"

#include "platform/AnsiCodePage.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace win {

DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize) {
  const char* value = std::getenv(lpName);
  if (value == nullptr) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  const std::string ansi = FileSystemToAnsi(value);
  const auto length = static_cast<DWORD>(ansi.size());
  if (lpBuffer == nullptr || nSize <= length) return length + 1;
  std::memcpy(lpBuffer, ansi.c_str(), ansi.size() + 1);
  return length;
}

BOOL SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue) {
  const int result = lpValue == nullptr ? unsetenv(lpName) : setenv(lpName, AnsiToFileSystem(lpValue).c_str(), 1);
  if (result != 0) SetLastError(ERROR_INVALID_PARAMETER);
  return result == 0 ? TRUE : FALSE;
}

}  // namespace win
