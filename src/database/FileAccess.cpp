/*
 * Opens database files and locks one byte or the whole file through CipherFile. Sharing and lock
 * violations are retried for as long as the engine-wide lock wait time allows. The scoped classes
 * set that time and restore it. While a budget is lent, ChargeLockWait takes each retry's elapsed
 * time from it. LockPosition and UnlockPosition count holders for each position, so the system
 * lock is taken on the first hold and dropped on the last release.
 */
#include "database/FileAccess.h"

#include "database/DatabaseFormat.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"

#include <algorithm>

win::DWORD ShareFlagsOf(int shareMode) {
  switch (shareMode) {
    case 0: return FILE_SHARE_READ | FILE_SHARE_WRITE;
    case 1: return FILE_SHARE_WRITE;
    case 2: return FILE_SHARE_READ;
    default: return 0;
  }
}

int OpenFileWithRetry(CipherFile& file, const Text& path, bool readOnly, int shareMode) {
  const win::DWORD access = readOnly ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const win::DWORD sharing = ShareFlagsOf(shareMode);
  // GetLastError still holds the failed attempt's error here, because ChargeLockWait restores it
  // after charging the budget.
  if (RetryWithinLockWaitTime([&] { return file.Open(path, access, sharing); })) return result::kOk;
  return FileErrorCode(win::GetLastError());
}

int LockFileRegion(CipherFile& file, std::int64_t offset, LockAction action) {
  const bool lock = action == LockAction::Lock;
  if (!file.IsOpen()) return lock ? result::kLockFailed : result::kUnlockFailed;
  const bool whole = offset == kWholeFile;
  const auto start = whole ? std::uint64_t{0} : static_cast<std::uint64_t>(offset);
  // The whole file is locked from offset 0 for dbformat::kWholeFileLockLength bytes; any other
  // offset locks one byte.
  const std::uint32_t length = whole ? dbformat::kWholeFileLockLength : 1;
  const bool done =
      lock ? RetryWithinLockWaitTime([&] { return file.Lock(start, length); }) : file.Unlock(start, length);
  return done ? result::kOk : FileErrorCode(win::GetLastError());
}

namespace {
int lockWaitTime = 0;
LockWaitBudget* lentBudget = nullptr;  // the budget lent as the lock wait time, if any

constexpr win::DWORD kBasePause = 20;
constexpr win::DWORD kPauseSpread = 20;  // the tick count mod this is added
}  // namespace

int LockWaitTime() { return lockWaitTime; }

ScopedLockWaitTime::ScopedLockWaitTime(int milliseconds) : previous_(lockWaitTime) { lockWaitTime = milliseconds; }

ScopedLockWaitTime::~ScopedLockWaitTime() { lockWaitTime = previous_; }

// The destructor body runs before time_ is destroyed, so the lent budget is restored first and the
// lock wait time afterwards; nested scopes unwind in reverse order.
ScopedLockWaitBudget::ScopedLockWaitBudget(LockWaitBudget& budget) : time_(budget.Left()), previous_(lentBudget) {
  lentBudget = &budget;
}

ScopedLockWaitBudget::~ScopedLockWaitBudget() { lentBudget = previous_; }

bool PauseBeforeRetry(win::DWORD error, win::DWORD firstTick) {
  if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) return false;
  // Unsigned difference: right across the tick count's wrap.
  if (lockWaitTime <= 0 || win::GetTickCount() - firstTick > static_cast<win::DWORD>(lockWaitTime)) {
    win::SetLastError(error);
    return false;
  }
  win::Sleep(kBasePause + win::GetTickCount() % kPauseSpread);
  return true;
}

void ChargeLockWait(win::DWORD firstTick) {
  if (lentBudget == nullptr) return;
  const win::DWORD error = win::GetLastError();  // the failed attempt's, for the caller
  const win::DWORD waited = win::GetTickCount() - firstTick;
  const auto left = static_cast<win::DWORD>(lentBudget->left_);
  // With 2000 left, a 300 ms wait leaves 1700 and a 2300 ms wait leaves 0. Lowering lockWaitTime
  // to match means that, at 0, the next refused lock under this budget gets a single attempt.
  lentBudget->left_ = waited >= left ? 0 : static_cast<int>(left - waited);
  lockWaitTime = lentBudget->left_;
  win::SetLastError(error);
}

namespace {

std::vector<HeldLock>::iterator FindHeld(DatabaseState& database, std::int64_t position) {
  return std::find_if(database.locks.begin(), database.locks.end(),
                      [position](const HeldLock& held) { return held.position == position; });
}

}  // namespace

// A position already held is counted rather than locked again: holding 100 twice leaves one system
// lock with extraHolders at 1.
int LockPosition(DatabaseState& database, std::int64_t position) {
  if (database.noLock) return result::kOk;
  const auto held = FindHeld(database, position);
  if (held != database.locks.end()) {
    ++held->extraHolders;
    return result::kOk;
  }
  // A refused lock leaves the list unchanged.
  if (const int code = LockFileRegion(database.dataFile, position, LockAction::Lock)) return code;
  database.locks.push_back({position, 0});
  return result::kOk;
}

int UnlockPosition(DatabaseState& database, std::int64_t position) {
  if (database.noLock) return result::kOk;
  const auto held = FindHeld(database, position);
  if (held == database.locks.end()) return result::kUnlockFailed;
  if (held->extraHolders > 0) {
    --held->extraHolders;
    return result::kOk;
  }
  LockFileRegion(database.dataFile, position, LockAction::Unlock);
  database.locks.erase(held);
  return result::kOk;
}

void ReleaseLocks(DatabaseState& database) {
  for (const HeldLock& held : database.locks) LockFileRegion(database.dataFile, held.position, LockAction::Unlock);
  database.locks.clear();
}
