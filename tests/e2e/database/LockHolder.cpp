// A second process that holds a byte-range lock on a file:
//   db_lock_holder <path> <offset> <length> <release-file>
// Prints "locked" once it holds the lock (or "refused" and exits 1), then
// holds it until the release file exists.
#include "platform/WinFile.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: db_lock_holder <path> <offset> <length> <release-file>\n");
    return 2;
  }
  const auto offset = static_cast<win::DWORD>(std::stoul(argv[2]));
  const auto length = static_cast<win::DWORD>(std::stoul(argv[3]));
  win::HANDLE file = win::CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE || !win::LockFile(file, offset, 0, length, 0)) {
    std::printf("refused\n");
    return 1;
  }
  std::printf("locked\n");
  std::fflush(stdout);
  constexpr win::DWORD kPollInterval = 5;
  while (!std::filesystem::exists(argv[4])) win::Sleep(kPollInterval);
  win::CloseHandle(file);
  return 0;
}
