// Opening and locking the files of a database, with the engine's retries and
// result codes.
#pragma once

#include "database/CipherFile.h"
#include "database/DatabaseState.h"
#include "database/LockWaitBudget.h"
#include "platform/WinFile.h"
#include "runtime/Text.h"

#include <cstdint>

// Share modes: 0 lets others read and write, 1 write, 2 read, 3 neither;
// any other value acts as 3.
win::DWORD ShareFlagsOf(int shareMode);

// Opens an existing file for reading (readOnly) or reading and writing, with
// the share mode's sharing; a sharing or lock violation is tried again
// within the lock wait time. A result code.
int OpenFileWithRetry(CipherFile& file, const Text& path, bool readOnly, int shareMode);

enum class LockAction { Lock, Unlock };
// The offset that stands for the whole file (2147483647 bytes from 0).
inline constexpr std::int64_t kWholeFile = -1;

// Locks or unlocks the one byte at offset, or the whole file. A refused lock
// is tried again within the lock wait time; an unlock never. A system failure
// gives its file-error code; a file that is not open gives -28 / -29.
int LockFileRegion(CipherFile& file, std::int64_t offset, LockAction action);

// The engine-wide lock wait time: how long an open or a lock refused through
// a sharing or lock violation is tried again. 0 (the usual value) means a
// single attempt.
int LockWaitTime();

// Locks that another reader of the same file holds only for a moment, and
// that are waited for rather than failing at once, so that two copies of
// the program reading one catalogue both read all of it:
// - the record count's lock and the open's whole-file locks, held for a
//   count read or for the checks of an open: waited for up to 2 s each (the
//   count's, until one such wait of the open database has run out);
inline constexpr int kBriefLockWait = 2000;
// - a record's or a memo block's lock: waited for within the open
//   database's lock-wait budget (LockWaitBudget.h).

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

// Lends what is left of a budget as the lock wait time for the life of the
// object; what the locks taken meanwhile wait is taken from the budget.
class ScopedLockWaitBudget {
 public:
  explicit ScopedLockWaitBudget(LockWaitBudget& budget);
  ~ScopedLockWaitBudget();
  ScopedLockWaitBudget(const ScopedLockWaitBudget&) = delete;
  ScopedLockWaitBudget& operator=(const ScopedLockWaitBudget&) = delete;

 private:
  ScopedLockWaitTime time_;
  LockWaitBudget* previous_;
};

// Whether a failed attempt (its win::GetLastError() in error) is tried
// again: a sharing or lock violation, while no more than the lock wait time
// has passed since firstTick. Sleeps 20 + (tick mod 20) ms before saying yes.
bool PauseBeforeRetry(win::DWORD error, win::DWORD firstTick);

// Takes the time since firstTick from the budget lent to the lock wait time,
// if any, and lowers the lock wait time to what is left of it.
void ChargeLockWait(win::DWORD firstTick);

// Runs attempt until it succeeds or PauseBeforeRetry says no. The clock is
// read only once an attempt has failed, so a lock taken at once costs no
// more than the lock.
template <typename Attempt>
bool RetryWithinLockWaitTime(Attempt attempt) {
  if (attempt()) return true;
  const win::DWORD firstTick = win::GetTickCount();
  bool done = false;
  while (!done && PauseBeforeRetry(win::GetLastError(), firstTick)) done = attempt();
  ChargeLockWait(firstTick);
  return done;
}

// Byte-range locks of a database's data file, each on the one byte at a file
// position, counted in the database's lock list so that a position is locked
// at the system once however often it is held. Nothing is locked under the
// no-lock flag.

// A result code; the system lock is tried again within the lock wait time.
int LockPosition(DatabaseState& database, std::int64_t position);
// -29 for a position not held; a failed system release is ignored.
int UnlockPosition(DatabaseState& database, std::int64_t position);
// Every lock still listed released at the system, and the list emptied.
void ReleaseLocks(DatabaseState& database);
