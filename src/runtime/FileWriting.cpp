#include "runtime/FileWriting.h"

#include "platform/WinFile.h"

bool WriteFileBytes(const Text& path, const Text& bytes) {
  if (path.empty()) return false;
  constexpr win::DWORD kShareWithNoOne = 0;
  const win::HANDLE file = win::CreateFileA(path.c_str(), GENERIC_WRITE, kShareWithNoOne, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  win::DWORD written = 0;
  const bool wrote =
      win::WriteFile(file, bytes.data(), static_cast<win::DWORD>(bytes.size()), &written, nullptr) != FALSE &&
      written == bytes.size();
  const bool closed = win::CloseHandle(file) != FALSE;
  return wrote && closed;
}
