#include "database/FileAccess.h"

#include "database/DatabaseFormat.h"
#include "database/LockWaitTime.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"

win::DWORD ShareFlagsOf(int shareMode) {
  switch (shareMode) {
    case 0: return win::FILE_SHARE_READ | win::FILE_SHARE_WRITE;
    case 1: return win::FILE_SHARE_WRITE;
    case 2: return win::FILE_SHARE_READ;
    default: return 0;
  }
}

int OpenFileWithRetry(CipherFile& file, const Text& path, bool readOnly, int shareMode) {
  const win::DWORD access = readOnly ? win::GENERIC_READ : win::GENERIC_READ | win::GENERIC_WRITE;
  const win::DWORD sharing = ShareFlagsOf(shareMode);
  if (RetryWithinLockWaitTime([&] { return file.Open(path, access, sharing); })) return result::kOk;
  return FileErrorCode(win::GetLastError());
}

int LockFileRegion(CipherFile& file, std::int64_t offset, LockAction action) {
  const bool lock = action == LockAction::Lock;
  if (!file.IsOpen()) return lock ? result::kLockFailed : result::kUnlockFailed;
  const bool whole = offset == kWholeFile;
  const auto start = whole ? std::uint64_t{0} : static_cast<std::uint64_t>(offset);
  const std::uint32_t length = whole ? dbformat::kWholeFileLockLength : 1;
  const bool done = lock ? RetryWithinLockWaitTime([&] { return file.Lock(start, length); })
                         : file.Unlock(start, length);
  return done ? result::kOk : FileErrorCode(win::GetLastError());
}
