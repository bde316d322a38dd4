// Reads one field of the current record of an open database.
#pragma once

#include "database/CipherFile.h"
#include "database/DatabaseState.h"
#include "runtime/Text.h"

#include <cstddef>
#include <cstdint>

// A result code; on success bytes holds the field's stored bytes, or for a
// byte-set or memo field the memo chain's bytes. Locks the record's first
// byte for the read and gives the lock back on every path.
int ReadFieldValue(DatabaseState& database, const FieldDescriptor& field, Text* bytes);

// Gathers a value from the memo file: the used bytes of the chain's blocks,
// from firstBlock along the next links.

// The longest value a field read gathers, a text read up to its NUL or a
// memo chain: no catalogue value comes near it (one of 20 MB still reads
// whole), and past it every record of a load would cost tens of megabytes.
// A longer value is damage and reads as a failure.
inline constexpr std::size_t kLongestValue = 64 * 1024 * 1024;

// Each block of a sound memo file belongs to one value at most, so a load
// that reads each value once walks each block once at most. An open walks
// no more than this many times the memo file's blocks: past that, chains
// that share their blocks (damage) fail at once, rather than one long chain
// being walked again for every record.
inline constexpr std::int64_t kMemoWalksPerOpen = 2;

// A result code; value holds the bytes on success and is empty otherwise.
// Holds a lock on one block at a time, none afterwards. A chain longer than
// its value needs (a block of 0 bytes, a block short of 500 before the
// last), a chain that comes back to a block, a used count above 500, a link
// at or beyond the block count, a value longer than kLongestValue, or a
// walk past the open's budget ends with -59, found within the blocks walked
// so far. The database's memo block count is the count known so far (from
// the open); a link beyond it asks the file for its count now, and a larger
// one replaces it. A block that another reader holds is waited for within the
// database's lock-wait budget.
int ReadMemoChain(DatabaseState& database, std::int32_t firstBlock, Text* value);
