// The open procedure, its steps numbered as they run; the first failure
// ends it with its code. Steps 12 and 14 may write (count repairs, the cut
// of the file); what they wrote stays written when a later step fails.
//
// A file that the system refuses to open for writing (a read-only install:
// a read-only file system, or another owner's file) is opened for reading
// only, and from there the procedure runs as an open for reading: it never
// writes, so a sound file reads the same, and a file that would need a repair
// is refused (-48, -37) rather than "repaired" through a handle that cannot
// write.
//
// A database file is read only with the memo file of its own write (their
// write stamps are equal; DatabaseFormat.h): a rewrite that replaced the
// memo file after the database file was opened makes the open start again.
#include "database/OpenDatabaseFile.h"

#include "database/ByteOrder.h"
#include "database/CheckText.h"
#include "database/DatabaseFormat.h"
#include "database/DatabaseNames.h"
#include "database/DatabaseState.h"
#include "database/FileAccess.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using namespace dbformat;

namespace {

// The field table is read and checked this many descriptors at a time, and
// the first invalid one ends the reading: a damaged field count (up to two
// thousand million) in a sparse file must cost one piece, not gigabytes of
// reading and deciphering before its first descriptor is refused. A real
// table (a catalogue has six fields) fits in the first piece, one read as
// before.
constexpr std::size_t kDescriptorsPerPiece = 64;

enum class ReadOutcome { Whole, Short, Failed };

ReadOutcome ReadExactly(CipherFile& file, std::int64_t position, void* bytes, std::uint32_t count) {
  std::uint32_t got = 0;
  if (!file.ReadAt(position, bytes, count, &got)) return ReadOutcome::Failed;
  return got == count ? ReadOutcome::Whole : ReadOutcome::Short;
}

// The code of a read: -21 for a system failure, shortCode for fewer bytes.
int ReadCode(ReadOutcome outcome, int shortCode) {
  if (outcome == ReadOutcome::Failed) return result::kOpenFailed;
  return outcome == ReadOutcome::Short ? shortCode : result::kOk;
}

bool WriteCount(CipherFile& file, std::size_t offset, std::int32_t count) {
  std::uint8_t bytes[4];
  WriteInt32(bytes, count);
  return file.WriteAt(static_cast<std::int64_t>(offset), bytes, sizeof bytes);
}

Text ZeroTerminated(const std::uint8_t* bytes, std::size_t limit, bool* terminated) {
  std::size_t length = 0;
  while (length < limit && bytes[length] != 0) ++length;
  *terminated = length < limit;
  return Text(reinterpret_cast<const char*>(bytes), length);
}

class OpenProcedure {
 public:
  OpenProcedure(DatabaseState& database, const Text& password, bool readOnly, int shareMode)
      : db_(database), password_(password), readOnly_(readOnly), shareMode_(shareMode) {}

  // Whatever failed: the whole-file locks still held are released; the
  // files close with the database object.
  ~OpenProcedure() {
    if (memoLocked_) LockFileRegion(db_.memoFile, kWholeFile, LockAction::Unlock);
    if (dataLocked_) LockFileRegion(db_.dataFile, kWholeFile, LockAction::Unlock);
  }

  // Whether the memo file belonged to another write than the database file.
  bool MetAnotherWrite() const { return metAnotherWrite_; }

  int Run(const Text& fullPath) {
    // 6. Open the file, a single attempt in this system; for reading only
    // when writing is refused.
    if (const int code = OpenAsAllowed(db_.dataFile, fullPath)) return code;

    // 7. Share modes 0 and 2 keep others out with a whole-file lock. Another
    // copy of the program may hold it for the moment of its own open.
    if (shareMode_ == 0 || shareMode_ == 2) {
      const ScopedLockWaitTime wait(kBriefLockWait);
      if (const int code = LockFileRegion(db_.dataFile, kWholeFile, LockAction::Lock)) return code;
      dataLocked_ = true;
    }

    // 8. The header, through the cipher.
    if (const int code =
            ReadCode(ReadExactly(db_.dataFile, 0, db_.header.data(), kHeaderSize), result::kNotADatabase)) {
      return code;
    }

    // 9. Kind and password.
    if (const int code = CheckKindAndPassword()) return code;

    // 10. Header numbers; the version only after them.
    const std::int32_t recordCount = HeaderNumber(kRecordCountOffset);
    db_.recordSize = HeaderNumber(kRecordSizeOffset);
    if (db_.recordSize < 1 || recordCount < 0 || HeaderNumber(kCountCompanionOffset) < 1) {
      return result::kNotADatabase;
    }
    if (HeaderNumber(kVersionOffset) > kFormatVersion) return result::kVersionTooHigh;

    // 11. The field table; the data start follows it.
    std::int64_t fileLength = 0;
    if (!db_.dataFile.Length(&fileLength)) return result::kOpenFailed;
    std::uint8_t countBytes[4];
    if (const int code = ReadCode(ReadExactly(db_.dataFile, kFieldCountOffset, countBytes, sizeof countBytes),
                                  result::kNotADatabase)) {
      return code;
    }
    const std::int32_t fieldCount = ReadInt32(countBytes);
    if (fieldCount < 1) return result::kNotADatabase;
    const std::uint64_t tableSize = std::uint64_t{kDescriptorSize} * static_cast<std::uint64_t>(fieldCount);
    // A table longer than the file would come back short: refuse it before
    // reading any of it.
    if (tableSize > static_cast<std::uint64_t>(fileLength) - std::min<std::uint64_t>(fileLength, kDescriptorsOffset)) {
      return result::kNotADatabase;
    }
    bool descriptorsValid = false;
    if (const int code = ReadDescriptors(fieldCount, &descriptorsValid)) return code;
    db_.dataStart = static_cast<std::int64_t>(kDescriptorsOffset + tableSize);

    // 12. Lower a count the file cannot hold; cut the file after the last record.
    if (const int code = RepairRecordCount(fileLength, recordCount)) return code;

    // 13. The descriptors, refused only after the writes of step 12.
    if (!descriptorsValid) return result::kNotADatabase;

    // 14. The memo file, when some field keeps its values there.
    if (HasMemoField()) {
      if (const int code = CheckMemoFile(fullPath)) return code;
    }

    // 15. Let others in again.
    if (dataLocked_) {
      dataLocked_ = false;
      if (const int code = LockFileRegion(db_.dataFile, kWholeFile, LockAction::Unlock)) return code;
    }
    return result::kOk;
  }

 private:
  std::int32_t HeaderNumber(std::size_t offset) const { return ReadInt32(db_.header.data() + offset); }

  int OpenAsAllowed(CipherFile& file, const Text& path) {
    const int code = OpenFileWithRetry(file, path, readOnly_, shareMode_);
    if (code != result::kAccessDenied || readOnly_) return code;
    if (OpenFileWithRetry(file, path, true, shareMode_) != result::kOk) return code;
    readOnly_ = true;
    return result::kOk;
  }

  int CheckKindAndPassword() const {
    const std::string_view kind(reinterpret_cast<const char*>(db_.header.data()), kKindSize);
    if (kind == kPlainKind) return password_.empty() ? result::kOk : result::kWrongPassword;
    if (kind != kEncipheredKind) return result::kNotADatabase;
    if (password_.empty()) return result::kWrongPassword;
    // Zero-terminated texts: the stored 32 characters need their zero byte.
    bool terminated = false;
    const Text stored = ZeroTerminated(db_.header.data() + kCheckTextOffset, kCheckTextLength + 1, &terminated);
    if (!terminated || !EqualIgnoringAsciiCase(stored, MakeCheckText(password_))) return result::kWrongPassword;
    return result::kOk;
  }

  int RepairRecordCount(std::int64_t fileLength, std::int32_t recordCount) {
    const std::uint64_t present =
        static_cast<std::uint64_t>(fileLength - db_.dataStart) / static_cast<std::uint64_t>(db_.recordSize);
    std::int64_t count = recordCount;
    if (present < static_cast<std::uint64_t>(recordCount)) {
      if (readOnly_) return result::kFileSizeWrong;
      count = static_cast<std::int64_t>(present);
      WriteInt32(db_.header.data() + kRecordCountOffset, static_cast<std::int32_t>(count));
      if (!WriteCount(db_.dataFile, kRecordCountOffset, static_cast<std::int32_t>(count))) return result::kOpenFailed;
    }
    if (!readOnly_ && !db_.dataFile.SetLength(db_.dataStart + count * db_.recordSize)) return result::kOpenFailed;
    return result::kOk;
  }

  // Reads the field table piece by piece into the database; *valid tells
  // whether every descriptor passed the checks of step 13 (the record size
  // of step 10 is known by then). The reading stops
  // at the first that does not. The result is a read's code.
  int ReadDescriptors(std::int32_t fieldCount, bool* valid) {
    *valid = false;
    std::uint8_t piece[kDescriptorsPerPiece * kDescriptorSize];
    for (std::int32_t first = 0; first < fieldCount;) {
      const auto inPiece =
          static_cast<std::int32_t>(std::min<std::int64_t>(kDescriptorsPerPiece, std::int64_t{fieldCount} - first));
      const std::int64_t position = kDescriptorsOffset + std::int64_t{first} * kDescriptorSize;
      if (const int code = ReadCode(
              ReadExactly(db_.dataFile, position, piece, static_cast<std::uint32_t>(inPiece * kDescriptorSize)),
              result::kNotADatabase)) {
        return code;
      }
      for (std::int32_t n = 0; n < inPiece; ++n) {
        if (!AddDescriptor(piece + static_cast<std::size_t>(n) * kDescriptorSize)) return result::kOk;
      }
      first += inPiece;
    }
    *valid = true;
    return result::kOk;
  }

  // False for a descriptor that fails the checks.
  bool AddDescriptor(const std::uint8_t* bytes) {
    FieldDescriptor field;
    bool terminated = false;
    field.name = ZeroTerminated(bytes, kNameTerminatorLimit, &terminated);
    const std::int32_t type = ReadInt32(bytes + kDescriptorTypeOffset);
    field.offset = ReadInt32(bytes + kDescriptorFieldOffset);
    field.width = ReadInt32(bytes + kDescriptorWidthOffset);
    if (!terminated || field.offset < 0 || type < kFirstFieldType || type > kLastFieldType) return false;
    field.type = static_cast<FieldType>(type);
    if (field.type == FieldType::Text && field.width < 1) return false;
    // A field reaching past its record would read the records after it: a
    // megabyte wide in records of a kilobyte, most of the file per value.
    if (std::int64_t{field.offset} + StoredSize(field.type, field.width) > db_.recordSize) return false;
    db_.fields.push_back(std::move(field));
    return true;
  }

  bool HasMemoField() const {
    for (const FieldDescriptor& field : db_.fields) {
      if (IsMemoType(field.type)) return true;
    }
    return false;
  }

  int CheckMemoFile(const Text& fullPath) {
    CipherFile& memo = db_.memoFile;
    // 14.1 Same access, share mode and password as the database.
    if (OpenAsAllowed(memo, MemoFilePath(fullPath)) != result::kOk) {
      return result::kMemoFileUnreadable;
    }
    // 14.2 Locked whole whatever the share mode (waited for as in step 7).
    {
      const ScopedLockWaitTime wait(kBriefLockWait);
      if (const int code = LockFileRegion(memo, kWholeFile, LockAction::Lock)) return code;
    }
    memoLocked_ = true;

    // 14.3 The memo header.
    std::uint8_t header[kMemoHeaderSize];
    if (const int code = ReadCode(ReadExactly(memo, 0, header, kMemoHeaderSize), result::kMemoFileUnreadable)) {
      return code;
    }
    const std::string_view kind(reinterpret_cast<const char*>(header), kKindSize);
    const std::int32_t blockCount = ReadInt32(header + kMemoBlockCountOffset);
    const std::int32_t freeCount = ReadInt32(header + kMemoFreeCountOffset);
    const std::int32_t firstFree = ReadInt32(header + kMemoFirstFreeOffset);
    if (kind != kMemoKind || blockCount < 1 || freeCount < 0 || freeCount >= blockCount || firstFree < 0 ||
        firstFree >= blockCount) {
      return result::kMemoFileUnreadable;
    }
    // The database file opened was replaced by a rewrite before the memo
    // file was opened (or the memo file is the older): they do not belong
    // together, and nothing is written into either.
    if (!std::equal(header + kWriteStampOffset, header + kWriteStampOffset + kWriteStampSize,
                    db_.header.data() + kWriteStampOffset)) {
      metAnotherWrite_ = true;
      return result::kMemoFileUnreadable;
    }
    if (ReadInt32(header + kVersionOffset) != HeaderNumber(kVersionOffset)) return result::kMemoVersionMismatch;

    // 14.4 Lower a block count the file cannot hold; the length stays.
    std::int64_t memoLength = 0;
    if (!memo.Length(&memoLength)) return result::kOpenFailed;
    const std::int64_t present = memoLength / static_cast<std::int64_t>(kMemoBlockSize);
    db_.memoBlockCount = blockCount;
    if (present < blockCount) {
      if (readOnly_) return result::kMemoFileDamaged;
      db_.memoBlockCount = static_cast<std::int32_t>(present);
      if (!WriteCount(memo, kMemoBlockCountOffset, db_.memoBlockCount)) return result::kOpenFailed;
    }

    // 14.5 Unlocked; the result is not looked at.
    memoLocked_ = false;
    LockFileRegion(memo, kWholeFile, LockAction::Unlock);
    return result::kOk;
  }

  DatabaseState& db_;
  const Text& password_;
  bool readOnly_;  // becomes true when writing was refused
  const int shareMode_;
  bool dataLocked_ = false;
  bool memoLocked_ = false;
  bool metAnotherWrite_ = false;
};

// Steps 6 to 15. When the memo file met belongs to another write than the
// database file, a rewrite came between their opens: both are closed and
// opened again after the pause between attempts, for as long as the brief
// lock wait lasts. Nothing stays open during the pause (a writer on Windows
// can replace only a file that no one has open). Null on failure, with the
// code in *code.
std::unique_ptr<DatabaseState> OpenOneWrite(const Text& fullPath, const Text& password, bool readOnly, int shareMode,
                                            int* code) {
  win::DWORD firstTick = 0;
  for (bool first = true;; first = false) {
    auto database = std::make_unique<DatabaseState>(password);
    bool metAnotherWrite = false;
    {
      OpenProcedure procedure(*database, password, readOnly, shareMode);
      *code = procedure.Run(fullPath);
      metAnotherWrite = procedure.MetAnotherWrite();
    }
    if (*code == result::kOk) return database;
    database.reset();
    if (!metAnotherWrite) return nullptr;
    if (first) firstTick = win::GetTickCount();
    const ScopedLockWaitTime wait(kBriefLockWait);
    if (!PauseBeforeRetry(ERROR_SHARING_VIOLATION, firstTick)) return nullptr;
  }
}

}  // namespace

int OpenDatabaseFile(const Text& path, const Text& alias, bool readOnly, int shareMode, const Text& password) {
  // 1. No path.
  if (path.empty()) return result::kFileNotFound;

  // 2. The default extension.
  const Text withExtension = AddDefaultExtension(path);

  // 3. The full path, from the current directory.
  const win::DWORD needed = win::GetFullPathNameA(withExtension.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return FileErrorCode(win::GetLastError());
  std::vector<char> buffer(needed);
  const win::DWORD length = win::GetFullPathNameA(withExtension.c_str(), needed, buffer.data(), nullptr);
  if (length == 0 || length >= needed) return FileErrorCode(win::GetLastError());
  const Text fullPath(buffer.data(), length);

  // 4. A file is open at most once in the process.
  for (const auto& open : DatabaseList()) {
    if (EqualIgnoringAsciiCase(open->fullPath, fullPath)) return result::kAlreadyOpen;
  }

  // 5. The alias rule; an empty alias is not checked.
  if (!alias.empty() && !IsValidName(alias)) return result::kInvalidAlias;

  // 6 .. 15.
  int code = result::kOk;
  std::unique_ptr<DatabaseState> database = OpenOneWrite(fullPath, password, readOnly, shareMode, &code);
  if (database == nullptr) return code;

  // 16. Recorded, on record 0, as the newest and current database.
  database->fullPath = fullPath;
  database->defaultName = DefaultNameOf(fullPath);
  database->alias = alias;
  database->noLock = shareMode != 0 && shareMode != 2;
  database->currentRecord = 0;
  SetCurrentDatabase(database.get());
  DatabaseList().push_back(std::move(database));
  return result::kOk;
}
