#include "database/ReadMemoChain.h"

#include "database/ByteOrder.h"
#include "database/DatabaseFormat.h"
#include "database/FileAccess.h"
#include "database/LockWaitTime.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"

#include <algorithm>
#include <unordered_set>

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

int ReadMemoChain(CipherFile& memoFile, std::int32_t* blockCount, std::int32_t firstBlock, Text* value) {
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
    // Guards against a damaged chain: no link past the file's blocks, no cycle.
    if (block >= *blockCount || blocksRead >= longestChain || !passed.insert(block).second) {
      code = result::kMemoAccessFailed;
      break;
    }
    ++blocksRead;
    const std::int64_t position = std::int64_t{block} * static_cast<std::int64_t>(kMemoBlockSize);
    {
      // Another reader may hold the block for the moment of its own read.
      const ScopedLockWaitTime wait(kFieldLockWait);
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
    // Guard: a used count outside the block's 500 data bytes is damage.
    if (got < kMemoBlockSize || used < 0 || used > static_cast<std::int32_t>(kMemoDataSize) ||
        value->size() + static_cast<std::size_t>(used) > kLongestValue) {
      code = result::kMemoAccessFailed;
      break;
    }
    value->append(reinterpret_cast<const char*>(bytes + kMemoDataOffset), static_cast<std::size_t>(used));
    const std::int32_t next = ReadInt32(bytes + kMemoNextOffset);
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
