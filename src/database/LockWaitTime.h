// The engine-wide lock wait time: how long an open or a lock refused through
// a sharing or lock violation is tried again. 0 (the usual value) means a
// single attempt.
#pragma once

#include "platform/WinFile.h"

int LockWaitTime();

// Locks that another reader of the same file holds only for a moment, and
// that are waited for rather than failing at once, so that two copies of
// the program reading one catalogue both read all of it:
// - the record count's lock and the open's whole-file locks, held for a
//   count read or for the checks of an open: waited for up to 2 s;
inline constexpr int kBriefLockWait = 2000;
// - a record's or a memo block's lock, held for one field read (micro-
//   seconds): tried once more after the pause between attempts (20 to
//   39 ms), no longer, so that a lock held for long still reads the field
//   as empty without stalling a load.
inline constexpr int kFieldLockWait = 5;

// Raises (or lowers) the lock wait time for the life of the object.
class ScopedLockWaitTime {
 public:
  explicit ScopedLockWaitTime(int milliseconds);
  ~ScopedLockWaitTime();
  ScopedLockWaitTime(const ScopedLockWaitTime&) = delete;
  ScopedLockWaitTime& operator=(const ScopedLockWaitTime&) = delete;

 private:
  int previous_;
};

// Whether a failed attempt (its win::GetLastError() in error) is tried
// again: a sharing or lock violation, while no more than the lock wait time
// has passed since firstTick. Sleeps 20 + (tick mod 20) ms before saying yes.
bool PauseBeforeRetry(win::DWORD error, win::DWORD firstTick);

// Runs attempt until it succeeds or PauseBeforeRetry says no. The clock is
// read only once an attempt has failed, so a lock taken at once costs no
// more than the lock.
template <typename Attempt>
bool RetryWithinLockWaitTime(Attempt attempt) {
  if (attempt()) return true;
  const win::DWORD firstTick = win::GetTickCount();
  while (PauseBeforeRetry(win::GetLastError(), firstTick)) {
    if (attempt()) return true;
  }
  return false;
}
