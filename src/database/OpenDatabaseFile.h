// The open procedure: checks a database file (and its memo file), repairs
// its record and block counts, and records it as the newest open database.
#pragma once

#include "runtime/Text.h"

// A result code. On success the database is the last of the open databases
// and the current one; on failure nothing is left open or locked, and the
// list and the current database are as they were.
// Takes its texts in OpenDatabase's order (path, alias, ..., password); the
// share mode is 0 to 3 here, where OpenDatabase counts 1 to 4.
int OpenDatabaseFile(const Text& path, const Text& alias, bool readOnly, int shareMode, const Text& password);
