// Opening and locking the files of a database, with the engine's retries and
// result codes.
#pragma once

#include "database/CipherFile.h"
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
