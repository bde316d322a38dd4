// The open procedure: checks a database file (and its memo file), repairs
// its record and block counts, and records it as the newest open database.
#pragma once

#include "runtime/Text.h"

// A result code. On success the database is the last of the open databases
// and the current one; on failure nothing is left open or locked, and the
// list and the current database are as they were.
int OpenDatabaseFile(const Text& path, const Text& password, bool readOnly, int shareMode, const Text& alias);
