// The time that the record and memo-block locks of one open database may
// spend waiting, all together, for locks that other readers hold.
#pragma once

#include "platform/WinTypes.h"

// A healthy reader holds a record's or a memo block's lock for one field
// read, microseconds; but a loaded machine may keep it from running for a
// good part of a second while it holds one, so a lock that another process
// holds is waited for (retried with the pause between attempts) rather than
// failing at once. A process that keeps a lock for good costs one load this
// much waiting once; after that, the load's field locks meet it with a
// single attempt and those fields read as empty.
inline constexpr int kFieldLockWaitBudget = 2000;

class LockWaitBudget {
 public:
  int Left() const { return left_; }

 private:
  friend void ChargeLockWait(win::DWORD firstTick);
  int left_ = kFieldLockWaitBudget;
};
