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

bool RetryWithinLockWaitTime(const std::function<bool()>& attempt) {
  const win::DWORD start = win::GetTickCount();
  while (true) {
    if (attempt()) return true;
    const win::DWORD error = win::GetLastError();
    if (error != win::ERROR_SHARING_VIOLATION && error != win::ERROR_LOCK_VIOLATION) return false;
    // Unsigned difference: right across the tick count's wrap.
    if (lockWaitTime <= 0 || win::GetTickCount() - start > static_cast<win::DWORD>(lockWaitTime)) return false;
    win::Sleep(kBasePause + win::GetTickCount() % kPauseSpread);
    win::SetLastError(error);
  }
}
