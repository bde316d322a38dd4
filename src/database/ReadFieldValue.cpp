#include "database/ReadFieldValue.h"

#include "database/ByteOrder.h"
#include "database/DatabaseFormat.h"
#include "database/ReadMemoChain.h"
#include "database/RecordLocks.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"

#include <new>

using namespace dbformat;

namespace {

// Fields wider than this are measured against the file before their buffer
// is made: a damaged width (up to 2 GB) must not cost that much memory for a
// read that would come back short anyway. Real fields are far narrower, so
// their reads need no length call.
constexpr std::int64_t kLargestUnmeasuredField = 1 << 20;

// Steps 4 and 5, under the record's lock.
int ReadLocked(OpenedDatabase& database, const FieldDescriptor& field, std::int64_t position, std::int64_t stored,
               Text* bytes) {
  if (stored > kLargestUnmeasuredField) {
    std::int64_t length = 0;
    if (!database.dataFile.Length(&length)) return FileErrorCode(win::GetLastError());
    if (position >= length) return result::kSeekFailed;
    if (position + stored > length) return result::kFieldReadFailed;
    try {
      bytes->resize(static_cast<std::size_t>(stored));
    } catch (const std::bad_alloc&) {
      return result::kOutOfMemory;
    }
  }
  // A read at or past the end of the file returns nothing: that is how a
  // position not before the end shows, without asking for the length.
  std::uint32_t got = 0;
  if (!database.dataFile.ReadAt(position, bytes->data(), static_cast<std::uint32_t>(stored), &got)) {
    return FileErrorCode(win::GetLastError());
  }
  if (got == 0) return result::kSeekFailed;
  if (got < stored) return result::kFieldReadFailed;

  if (IsMemoType(field.type)) {
    if (!database.memoFile.IsOpen()) return result::kFieldReadFailed;
    const std::int32_t firstBlock = ReadInt32(reinterpret_cast<const std::uint8_t*>(bytes->data()));
    return ReadMemoChain(database.memoFile, database.memoBlockCount, firstBlock, bytes);
  }
  return result::kOk;
}

}  // namespace

int ReadFieldValue(OpenedDatabase& database, const FieldDescriptor& field, Text* bytes) {
  // 1. The buffer (measured first when it is wider than any real field).
  const std::int64_t stored = StoredSize(field.type, field.width);
  if (stored <= kLargestUnmeasuredField) {
    try {
      bytes->resize(static_cast<std::size_t>(stored));
    } catch (const std::bad_alloc&) {
      return result::kOutOfMemory;
    }
  }

  // 2. Before the first record.
  if (database.currentRecord < 0) return result::kNoCurrentRecord;

  // 3. The record's first byte, locked for the read.
  const std::int64_t recordStart = database.dataStart + database.currentRecord * database.recordSize;
  if (const int code = LockPosition(database, recordStart)) return code;

  // 4, 5.
  const int code = ReadLocked(database, field, recordStart + field.offset, stored, bytes);

  // 7. Given back whatever happened.
  UnlockPosition(database, recordStart);
  return code;
}
