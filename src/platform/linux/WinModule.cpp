#include "platform/WinModule.h"

#include "platform/AnsiBuffer.h"
#include "platform/AnsiCodePage.h"

#include <unistd.h>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace win {

namespace {

// The executable's path as the file system names it, however long.
std::optional<std::string> ExecutablePath() {
  std::vector<char> link(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", link.data(), link.size());
    if (length < 0) return std::nullopt;
    if (static_cast<size_t>(length) < link.size()) return std::string(link.data(), static_cast<size_t>(length));
    link.resize(link.size() * 2);
  }
}

}  // namespace

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  if (hModule != nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  const std::optional<std::string> link = ExecutablePath();
  if (!link) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  return CopyCutToFitAnsweringTheCut(FileSystemToAnsi(*link), lpFilename, nSize);
}

BOOL SetCurrentDirectoryA(LPCSTR lpPathName) {
  const std::optional<std::filesystem::path> path = lpPathName == nullptr ? std::nullopt : AnsiToFileSystem(lpPathName);
  if (!path) {
    SetLastError(ERROR_INVALID_NAME);
    return FALSE;
  }
  if (chdir(path->c_str()) != 0) {
    SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

}  // namespace win
