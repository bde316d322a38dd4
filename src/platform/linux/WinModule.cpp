#include "platform/WinModule.h"

#include "platform/AnsiCodePage.h"

#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstring>

namespace win {

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  if (hModule != nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  char link[PATH_MAX];
  const ssize_t linkLength = readlink("/proc/self/exe", link, sizeof link - 1);
  if (linkLength < 0 || nSize == 0) {
    SetLastError(linkLength < 0 ? ERROR_FILE_NOT_FOUND : ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const std::string path = FileSystemToAnsi({link, static_cast<size_t>(linkLength)});
  // Windows cuts the path to the buffer and still terminates it.
  const DWORD length = static_cast<DWORD>(path.size());
  const DWORD kept = length < nSize ? length : nSize - 1;
  std::memcpy(lpFilename, path.data(), kept);
  lpFilename[kept] = '\0';
  SetLastError(kept < length ? ERROR_INSUFFICIENT_BUFFER : ERROR_SUCCESS);
  return kept;
}

BOOL SetCurrentDirectoryA(LPCSTR lpPathName) {
  if (lpPathName == nullptr || chdir(AnsiToFileSystem(lpPathName).c_str()) != 0) {
    SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

}  // namespace win
