/*
 * Keeps a list of locked data-file positions for each database, each with a count of extra
 * holders. LockPosition takes the system lock only on a position's first hold, and UnlockPosition
 * releases it only when the last hold ends. ReleaseLocks drops every listed lock whatever its
 * count. Under noLock, both calls return success and touch neither the file nor the list.
 */
#include "database/RecordLocks.h"

#include "database/FileAccess.h"
#include "database/ResultCodes.h"

#include <algorithm>

namespace {

std::vector<HeldLock>::iterator FindHeld(OpenedDatabase& database, std::int64_t position) {
  return std::find_if(database.locks.begin(), database.locks.end(),
                      [position](const HeldLock& held) { return held.position == position; });
}

}  // namespace

int LockPosition(OpenedDatabase& database, std::int64_t position) {
  if (database.noLock) return result::kOk;
  const auto held = FindHeld(database, position);
  if (held != database.locks.end()) {
    ++held->extraHolders;
    return result::kOk;
  }
  if (const int code = LockFileRegion(database.dataFile, position, LockAction::Lock)) return code;
  // The entry starts with no extra holders and is added only after the system lock succeeds, so a
  // failed lock leaves the list unchanged.
  database.locks.push_back({position, 0});
  return result::kOk;
}

int UnlockPosition(OpenedDatabase& database, std::int64_t position) {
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

void ReleaseLocks(OpenedDatabase& database) {
  for (const HeldLock& held : database.locks) LockFileRegion(database.dataFile, held.position, LockAction::Unlock);
  database.locks.clear();
}
