#include "database/ReadFieldValue.h"

#include "database/ByteOrder.h"
#include "database/DatabaseFormat.h"
#include "database/FileAccess.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_set>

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
int ReadLocked(DatabaseState& database, const FieldDescriptor& field, std::int64_t position, std::int64_t stored,
               Text* bytes) {
  if (stored > kLargestUnmeasuredField) return ReadWideText(database.dataFile, position, stored, bytes);
  if (const int code = ReadWhole(database.dataFile, position, stored, bytes)) return code;

  if (IsMemoType(field.type)) {
    if (!database.memoFile.IsOpen()) return result::kFieldReadFailed;
    const std::int32_t firstBlock = ReadInt32(reinterpret_cast<const std::uint8_t*>(bytes->data()));
    return ReadMemoChain(database, firstBlock, bytes);
  }
  return result::kOk;
}

}  // namespace

int ReadFieldValue(DatabaseState& database, const FieldDescriptor& field, Text* bytes) {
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
    const ScopedLockWaitBudget wait(database.lockWaitBudget);
    if (const int code = LockPosition(database, recordStart)) return code;
  }

  // 4, 5.
  const int code = ReadLocked(database, field, recordStart + field.offset, stored, bytes);

  // 7. Given back whatever happened.
  UnlockPosition(database, recordStart);
  return code;
}

using namespace dbformat;

namespace {

// File errors keep their code; every other failure of a chain is -59.
int ChainFailure(int code) {
  const bool fileError = code == result::kUnknownError || (code <= result::kFileNotFound && code >= result::kEndOfFile);
  return fileError ? code : result::kMemoAccessFailed;
}

// The block count of the memo file as it is now: the header's count, as far
// as the file holds the blocks (as the open reckons it); 0 when unreadable.
std::int32_t CurrentBlockCount(CipherFile& memoFile) {
  std::uint8_t bytes[4];
  std::uint32_t got = 0;
  std::int64_t length = 0;
  if (!memoFile.ReadAt(kMemoBlockCountOffset, bytes, sizeof bytes, &got) || got < sizeof bytes ||
      !memoFile.Length(&length)) {
    return 0;
  }
  const std::int64_t present = length / static_cast<std::int64_t>(kMemoBlockSize);
  return static_cast<std::int32_t>(std::min<std::int64_t>(ReadInt32(bytes), present));
}

}  // namespace

int ReadMemoChain(DatabaseState& database, std::int32_t firstBlock, Text* value) {
  CipherFile& memoFile = database.memoFile;
  std::int32_t* blockCount = &database.memoBlockCount;
  value->clear();
  if (firstBlock == 0) return result::kOk;
  if (!memoFile.IsOpen()) return result::kMemoAccessFailed;

  constexpr std::int64_t kNoBlock = -1;
  std::int64_t lockedAt = kNoBlock;
  std::int64_t blocksRead = 0;
  // Blocks met so far: a cycle ends at its first repeat, not after as many
  // steps as the file has blocks (a sparse memo file can claim 2^31 of them,
  // and every step adds up to 500 bytes to the value).
  std::unordered_set<std::int32_t> passed;
  int code = result::kOk;
  for (std::int32_t block = firstBlock; block > 0;) {
    // Another process may have added blocks since the count was read: a
    // link past it is checked against the file's count now.
    if (block >= *blockCount) *blockCount = std::max(*blockCount, CurrentBlockCount(memoFile));
    // A chain without repeats passes each of blocks 1 .. count - 1 at most
    // once; one more step means it has come back to a block.
    const std::int64_t longestChain = *blockCount > 0 ? *blockCount - 1 : 0;
    // Guards against a damaged chain: no link past the file's blocks, no
    // cycle, no more blocks than the open's budget.
    if (block >= *blockCount || blocksRead >= longestChain || !passed.insert(block).second ||
        database.memoBlocksWalked >= kMemoWalksPerOpen * *blockCount) {
      code = result::kMemoAccessFailed;
      break;
    }
    ++blocksRead;
    ++database.memoBlocksWalked;
    const std::int64_t position = std::int64_t{block} * static_cast<std::int64_t>(kMemoBlockSize);
    {
      // Another reader may hold the block for the moment of its own read.
      const ScopedLockWaitBudget wait(database.lockWaitBudget);
      if ((code = LockFileRegion(memoFile, position, LockAction::Lock)) != result::kOk) break;
    }
    if (lockedAt != kNoBlock) {
      // At most one block of the chain locked at a time.
      if ((code = LockFileRegion(memoFile, lockedAt, LockAction::Unlock)) != result::kOk) {
        LockFileRegion(memoFile, position, LockAction::Unlock);
        lockedAt = kNoBlock;
        break;
      }
    }
    lockedAt = position;

    std::uint8_t bytes[kMemoBlockSize];
    std::uint32_t got = 0;
    if (!memoFile.ReadAt(position, bytes, kMemoBlockSize, &got)) {
      code = FileErrorCode(win::GetLastError());
      break;
    }
    const std::int32_t used = ReadInt32(bytes + kMemoUsedOffset);
    const std::int32_t next = ReadInt32(bytes + kMemoNextOffset);
    // Guard: a used count outside the block's 500 data bytes is damage, and
    // so is a chain longer than its value needs: every block holds bytes,
    // and every block but the last is full.
    constexpr auto kFull = static_cast<std::int32_t>(kMemoDataSize);
    if (got < kMemoBlockSize || used < 1 || used > kFull || (next != 0 && used < kFull) ||
        value->size() + static_cast<std::size_t>(used) > kLongestValue) {
      code = result::kMemoAccessFailed;
      break;
    }
    value->append(reinterpret_cast<const char*>(bytes + kMemoDataOffset), static_cast<std::size_t>(used));
    // A block that links to itself would meet its own lock; longer cycles
    // run into the chain-length bound above.
    if (next == block) {
      code = result::kMemoAccessFailed;
      break;
    }
    block = next;
  }
  if (lockedAt != kNoBlock) LockFileRegion(memoFile, lockedAt, LockAction::Unlock);
  if (code != result::kOk) {
    value->clear();
    return ChainFailure(code);
  }
  return result::kOk;
}
