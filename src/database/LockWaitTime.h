// The engine-wide lock wait time: how long an open or a lock refused through
// a sharing or lock violation is tried again. 0 (the usual value) means a
// single attempt.
#pragma once

#include <functional>

int LockWaitTime();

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

// Runs attempt until it succeeds, fails with anything but a sharing or lock
// violation (win::GetLastError), or more than the lock wait time has passed
// since the first attempt; between attempts it sleeps 20 + (tick mod 20) ms.
bool RetryWithinLockWaitTime(const std::function<bool()>& attempt);
