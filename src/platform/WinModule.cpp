/*
 * Answers two kernel32 calls through POSIX: the executable's path, read from /proc/self/exe and
 * cut to fit the caller's buffer, and a change of the working directory, with errno turned into
 * Windows' error numbers.
 */
#include "platform/WinModule.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace win {

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  // Only the running program itself, asked for as null, is answered.
  if (hModule != nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length < 0 || nSize == 0) {
    SetLastError(length < 0 ? ERROR_FILE_NOT_FOUND : ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // Windows cuts the path to the buffer and still terminates it.
  const DWORD kept = static_cast<DWORD>(length) < nSize ? static_cast<DWORD>(length) : nSize - 1;
  std::memcpy(lpFilename, path, kept);
  lpFilename[kept] = '\0';
  // Example: a 20-byte path with nSize 10 keeps 9 bytes, returns 9 and sets
  // ERROR_INSUFFICIENT_BUFFER.
  SetLastError(kept < static_cast<DWORD>(length) ? ERROR_INSUFFICIENT_BUFFER : ERROR_SUCCESS);
  return kept;
}

BOOL SetCurrentDirectoryA(LPCSTR lpPathName) {
  if (lpPathName == nullptr || chdir(lpPathName) != 0) {
    SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

}  // namespace win
