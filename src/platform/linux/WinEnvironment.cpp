#include "platform/WinEnvironment.h"

#include "platform/AnsiBuffer.h"
#include "platform/AnsiCodePage.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace win {

DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize) {
  const std::optional<std::filesystem::path> name = AnsiToFileSystem(lpName);
  const char* value = name ? std::getenv(name->c_str()) : nullptr;
  if (value == nullptr) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  SetLastError(ERROR_SUCCESS);
  return CopyWholeOrSizeNeeded(FileSystemToAnsi(value), lpBuffer, nSize);
}

BOOL SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue) {
  const std::optional<std::filesystem::path> name = AnsiToFileSystem(lpName);
  const std::optional<std::filesystem::path> value =
      lpValue == nullptr ? std::filesystem::path() : AnsiToFileSystem(lpValue);
  int result = -1;
  if (name && value) result = lpValue == nullptr ? unsetenv(name->c_str()) : setenv(name->c_str(), value->c_str(), 1);
  if (result != 0) SetLastError(ERROR_INVALID_PARAMETER);
  return result == 0 ? TRUE : FALSE;
}

}  // namespace win
