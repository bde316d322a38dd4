#include "runtime/FileWriting.h"

#include "platform/WinFile.h"

namespace {

// Anyone who may write into the folder (a game library shared with other
// users) could put a link, a second name of a file elsewhere, a folder or a
// pipe where the file is expected; writing through it would overwrite a file
// of their choosing. Only a plain file of its own is written.
bool IsPlainFileOfItsOwn(win::HANDLE file) {
  if (win::GetFileType(file) != FILE_TYPE_DISK) return false;
  win::BY_HANDLE_FILE_INFORMATION information{};
  if (win::GetFileInformationByHandle(file, &information) == FALSE) return false;
  constexpr win::DWORD kNotAPlainFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  return (information.dwFileAttributes & kNotAPlainFile) == 0 && information.nNumberOfLinks == 1;
}

}  // namespace

bool WriteFileBytes(const Text& path, const Text& bytes) {
  if (path.empty()) return false;
  constexpr win::DWORD kShareWithNoOne = 0;
  // Opened as it stands, a link itself rather than what it names, and cut
  // only once it has proved to be a plain file.
  const win::HANDLE file =
      win::CreateFileA(path.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, kShareWithNoOne, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  win::DWORD written = 0;
  const bool wrote =
      IsPlainFileOfItsOwn(file) && win::SetEndOfFile(file) != FALSE &&
      win::WriteFile(file, bytes.data(), static_cast<win::DWORD>(bytes.size()), &written, nullptr) != FALSE &&
      written == bytes.size();
  const bool closed = win::CloseHandle(file) != FALSE;
  return wrote && closed;
}
