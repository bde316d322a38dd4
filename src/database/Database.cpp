// The reading operations over the open-database list. Each leaves its result
// code in the calling thread's last error.
#include "database/Database.h"

#include "database/ByteOrder.h"
#include "database/DatabaseFormat.h"
#include "database/DatabaseState.h"
#include "database/FieldValue.h"
#include "database/FileAccess.h"
#include "database/OpenDatabaseFile.h"
#include "database/ReadFieldValue.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"
#include "runtime/FatalError.h"

#include <algorithm>
#include <cstdint>

using namespace dbformat;

namespace {

const Text kNoCurrentDatabaseText = Gbk("未指定当前数据库或者指定数据库未打开");
const Text kNoSuchFieldText = Gbk("指定字段不存在");

// The record count as the header holds it now, under the count's lock. The
// lock is waited for up to 2 s, until one wait of this open has run out: a
// process keeps it for good, and each skip of the load would wait 2 s more.
int ReadRecordCount(DatabaseState& database, std::int32_t* count) {
  {
    // The inner block limits this wait setting to the lock attempt; the read below is not under
    // it.
    ScopedLockWaitTime wait(database.countLockKeptForGood ? 0 : kBriefLockWait);
    if (const int code = LockPosition(database, kRecordCountOffset)) {
      // Only a lock violation marks the count lock as kept for good. Other lock errors keep the 2
      // s wait for the next call.
      if (code == result::kLockViolation) database.countLockKeptForGood = true;
      return code;
    }
  }
  std::uint8_t bytes[kRecordCountReadSize];
  std::uint32_t got = 0;
  int code = result::kOk;
  // A failed read maps the system error to a result code, and a short read has its own code. A
  // negative stored count reads as 0, so -5 gives 0.
  if (!database.dataFile.ReadAt(kRecordCountOffset, bytes, sizeof bytes, &got)) {
    code = FileErrorCode(win::GetLastError());
  } else if (got < sizeof bytes) {
    code = result::kCountReadFailed;
  } else {
    *count = std::max(ReadInt32(bytes), 0);
  }
  // Reached on every path after a successful lock, failed reads included, so the lock never
  // outlives the call.
  UnlockPosition(database, kRecordCountOffset);
  return code;
}

DatabaseState& CurrentDatabaseOrEnd() {
  DatabaseState* database = CurrentDatabase();
  // With no current database this ends the program, as ReadField's contract states, so the
  // dereference runs only with a database.
  if (database == nullptr) ReportFatalError(0, kNoCurrentDatabaseText);
  return *database;
}

FieldValue ReadFieldOf(DatabaseState& database, const FieldDescriptor& field) {
  Text bytes;
  const int code = ReadFieldValue(database, field, &bytes);
  // The code is stored before the check, so a failed read both records its error and returns the
  // kind's empty value.
  SetDatabaseLastError(code);
  if (code != result::kOk) return FieldValue(ValueKindOf(field.type));
  return MakeFieldValue(field.type, std::move(bytes));
}

void Close(DatabaseState* database) {
  // Locks are given back before either handle closes. The memo file closes before the data file.
  ReleaseLocks(*database);
  database->memoFile.Close();  // a failure while closing is ignored
  database->dataFile.Close();
  // The current pointer is cleared before erase removes the state, so it never points at a
  // database that has left the list.
  if (database == CurrentDatabase()) SetCurrentDatabase(nullptr);
  auto& databases = DatabaseList();
  // Precondition: database is an element of the list. It is found by pointer identity and erased
  // from there.
  databases.erase(std::find_if(databases.begin(), databases.end(),
                               [database](const auto& open) { return open.get() == database; }));
}

}  // namespace

bool OpenDatabase(const Text& path, const Text& alias, bool readOnly, int sharing, const Text& password) {
  SetDatabaseLastError(result::kOk);
  // Sharing 1..4 are share modes 0..3; anything else acts as mode 3.
  const int shareMode = sharing >= 1 && sharing <= 4 ? sharing - 1 : 3;
  const int code = OpenDatabaseFile(path, alias, readOnly, shareMode, password);
  SetDatabaseLastError(code);
  return code == result::kOk;
}

int CountRecords() {
  DatabaseState* database = CurrentDatabase();
  if (database == nullptr) {
    SetDatabaseLastError(result::kNoCurrentDatabase);
    return 0;
  }
  std::int32_t count = 0;
  const int code = ReadRecordCount(*database, &count);
  SetDatabaseLastError(code);
  // A failure returns 0, the same as an empty database; only DatabaseLastError tells the two
  // apart.
  return code == result::kOk ? count : 0;
}

bool SkipRecords(int n) {
  DatabaseState* database = CurrentDatabase();
  if (database == nullptr) {
    SetDatabaseLastError(result::kNoCurrentDatabase);
    return false;
  }
  // n = 0 succeeds without reading the count or taking its lock.
  if (n == 0) {
    SetDatabaseLastError(result::kOk);
    return true;
  }
  std::int32_t count = 0;
  if (const int code = ReadRecordCount(*database, &count)) {
    SetDatabaseLastError(code);
    return false;
  }
  std::int64_t& current = database->currentRecord;
  // The current record runs from -1 (before the first) to count (after the last). A forward skip
  // fails at count, and any skip fails in an empty file.
  if (n > 0 && (count == 0 || current >= count)) {
    SetDatabaseLastError(result::kAfterLastRecord);
    return false;
  }
  if (n < 0 && (count == 0 || current <= -1)) {
    SetDatabaseLastError(result::kBeforeFirstRecord);
    return false;
  }
  // A move past either end stops there: with count 5, current 3 and n = 10, current becomes 5, and
  // the next forward skip fails.
  current = std::clamp<std::int64_t>(current + n, -1, count);
  SetDatabaseLastError(result::kOk);
  return true;
}

FieldValue ReadField(const Text& name) {
  SetDatabaseLastError(result::kOk);
  DatabaseState& database = CurrentDatabaseOrEnd();
  // Equal texts have equal lengths: most names are passed over on that alone.
  const auto field = std::find_if(database.fields.begin(), database.fields.end(), [&name](const FieldDescriptor& f) {
    return f.name.size() == name.size() && EqualIgnoringAsciiCase(f.name, name);
  });
  if (field == database.fields.end()) ReportFatalError(0, kNoSuchFieldText);
  return ReadFieldOf(database, *field);
}

FieldValue ReadField(int number) {
  SetDatabaseLastError(result::kOk);
  DatabaseState& database = CurrentDatabaseOrEnd();
  // The number is 1-based, so 1 picks fields[0]. Zero, negative numbers and numbers past the field
  // count end the program.
  if (number < 1 || static_cast<std::size_t>(number) > database.fields.size()) ReportFatalError(0, kNoSuchFieldText);
  return ReadFieldOf(database, database.fields[static_cast<std::size_t>(number) - 1]);
}

void CloseDatabase(const Text& name) {
  SetDatabaseLastError(result::kOk);
  // With no current database, or with a name that matches nothing, nothing is closed and the error
  // stays 0.
  DatabaseState* database = name.empty() ? CurrentDatabase() : FindOpenDatabase(name);
  if (database != nullptr) Close(database);
}

// Each Close erases the list's front, so the loop closes oldest first and stops when the list is
// empty.
void CloseAllDatabases() {
  while (!DatabaseList().empty()) Close(DatabaseList().front().get());
}
