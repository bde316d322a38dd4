// Reads one field of the current record of an open database.
#pragma once

#include "database/OpenedDatabase.h"
#include "runtime/Text.h"

// A result code; on success bytes holds the field's stored bytes, or for a
// byte-set or memo field the memo chain's bytes. Locks the record's first
// byte for the read and gives the lock back on every path.
int ReadFieldValue(OpenedDatabase& database, const FieldDescriptor& field, Text* bytes);
