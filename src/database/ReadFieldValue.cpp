#include "database/ReadFieldValue.h"

#include "database/ByteOrder.h"
#include "database/DatabaseFormat.h"
#include "database/LockWaitTime.h"
#include "database/ReadMemoChain.h"
#include "database/RecordLocks.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace dbformat;

namespace {

// Fields wider than this are measured against the file before they are
// read: a damaged width (up to 2 GB) must not cost that much memory for a
// read that would come back short anyway. Real fields are far narrower, so
// their reads need no length call.
constexpr std::int64_t kLargestUnmeasuredField = 1 << 20;

// Only a text can be that wide. Its value ends at its first NUL, so it is
// read this much at a time until the NUL: a 2 GB field that holds a short
// text (or nothing, in a sparse file) costs one piece, not 2 GB per value.
// A text without a NUL in its first kLongestValue bytes is refused as a
// failed read.
constexpr std::size_t kTextPiece = 64 * 1024;

int ReadWhole(CipherFile& file, std::int64_t position, std::int64_t stored, Text* bytes) {
  if (!file.Reaches(position + stored)) return result::kFieldReadFailed;
  // A read at or past the end of the file returns nothing: that is how a
  // position not before the end shows, without asking for the length.
  std::uint32_t got = 0;
  if (!file.ReadAt(position, bytes->data(), static_cast<std::uint32_t>(stored), &got)) {
    return FileErrorCode(win::GetLastError());
  }
  if (got == 0) return result::kSeekFailed;
  if (got < stored) return result::kFieldReadFailed;
  return result::kOk;
}

// A wide text, measured against the file, then read piece by piece up to
// and including the piece that holds its NUL.
int ReadWideText(CipherFile& file, std::int64_t position, std::int64_t stored, Text* bytes) {
  std::int64_t length = 0;
  if (!file.Length(&length)) return FileErrorCode(win::GetLastError());
  if (position >= length) return result::kSeekFailed;
  if (position + stored > length) return result::kFieldReadFailed;
  bytes->clear();
  for (std::int64_t done = 0; done < stored;) {
    if (done >= static_cast<std::int64_t>(kLongestValue)) return result::kFieldReadFailed;
    const auto now = static_cast<std::size_t>(std::min<std::int64_t>(kTextPiece, stored - done));
    try {
      bytes->resize(static_cast<std::size_t>(done) + now);
    } catch (const std::bad_alloc&) {
      return result::kOutOfMemory;
    }
    if (!file.Reaches(position + done + static_cast<std::int64_t>(now))) return result::kFieldReadFailed;
    char* piece = bytes->data() + done;
    std::uint32_t got = 0;
    if (!file.ReadAt(position + done, piece, static_cast<std::uint32_t>(now), &got)) {
      return FileErrorCode(win::GetLastError());
    }
    if (got < now) return result::kFieldReadFailed;  // the file was cut meanwhile
    if (std::memchr(piece, '\0', now) != nullptr) break;
    done += static_cast<std::int64_t>(now);
  }
  return result::kOk;
}

// Steps 4 and 5, under the record's lock.
int ReadLocked(OpenedDatabase& database, const FieldDescriptor& field, std::int64_t position, std::int64_t stored,
               Text* bytes) {
  if (stored > kLargestUnmeasuredField) return ReadWideText(database.dataFile, position, stored, bytes);
  if (const int code = ReadWhole(database.dataFile, position, stored, bytes)) return code;

  if (IsMemoType(field.type)) {
    if (!database.memoFile.IsOpen()) return result::kFieldReadFailed;
    const std::int32_t firstBlock = ReadInt32(reinterpret_cast<const std::uint8_t*>(bytes->data()));
    return ReadMemoChain(database.memoFile, &database.memoBlockCount, firstBlock, bytes);
  }
  return result::kOk;
}

}  // namespace

int ReadFieldValue(OpenedDatabase& database, const FieldDescriptor& field, Text* bytes) {
  // 1. The buffer (a wide text's as it is read).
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

  // 3. The record's first byte, locked for the read; another reader may
  // hold it for the moment of its own read.
  const std::int64_t recordStart = database.dataStart + database.currentRecord * database.recordSize;
  {
    const ScopedLockWaitTime wait(kFieldLockWait);
    if (const int code = LockPosition(database, recordStart)) return code;
  }

  // 4, 5.
  const int code = ReadLocked(database, field, recordStart + field.offset, stored, bytes);

  // 7. Given back whatever happened.
  UnlockPosition(database, recordStart);
  return code;
}
