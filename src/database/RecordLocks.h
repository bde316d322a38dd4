// Byte-range locks of a database's data file, each on the one byte at a file
// position, counted in the database's lock list so that a position is locked
// at the system once however often it is held. Nothing is locked under the
// no-lock flag.
#pragma once

#include "database/OpenedDatabase.h"

#include <cstdint>

// A result code; the system lock is tried again within the lock wait time.
int LockPosition(OpenedDatabase& database, std::int64_t position);
// -29 for a position not held; a failed system release is ignored.
int UnlockPosition(OpenedDatabase& database, std::int64_t position);
// Every lock still listed released at the system, and the list emptied.
void ReleaseLocks(OpenedDatabase& database);
