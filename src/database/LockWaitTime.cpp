/*
 * Holds the engine-wide lock wait time and decides, after a failed attempt, whether to pause and
 * try again. ScopedLockWaitTime saves the time in force and restores it on destruction, so nested
 * scopes unwind in reverse order. PauseBeforeRetry measures the time since the first failure
 * against it.
 */
#include "database/LockWaitTime.h"

#include "platform/WinFile.h"

namespace {
int lockWaitTime = 0;

constexpr win::DWORD kBasePause = 20;
constexpr win::DWORD kPauseSpread = 20;  // the tick count mod this is added
}  // namespace

int LockWaitTime() { return lockWaitTime; }

ScopedLockWaitTime::ScopedLockWaitTime(int milliseconds) : previous_(lockWaitTime) { lockWaitTime = milliseconds; }

ScopedLockWaitTime::~ScopedLockWaitTime() { lockWaitTime = previous_; }

bool PauseBeforeRetry(win::DWORD error, win::DWORD firstTick) {
  if (error != win::ERROR_SHARING_VIOLATION && error != win::ERROR_LOCK_VIOLATION) return false;
  // Unsigned difference: right across the tick count's wrap.
  if (lockWaitTime <= 0 || win::GetTickCount() - firstTick > static_cast<win::DWORD>(lockWaitTime)) {
    win::SetLastError(error);
    return false;
  }
  win::Sleep(kBasePause + win::GetTickCount() % kPauseSpread);
  return true;
}
