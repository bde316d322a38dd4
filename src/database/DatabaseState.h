// One open database, as a successful open records it, and the process-wide
// list of open databases with its current one.
#pragma once

#include "database/CipherFile.h"
#include "database/DatabaseFormat.h"
#include "database/LockWaitBudget.h"
#include "runtime/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct FieldDescriptor {
  Text name;
  dbformat::FieldType type = dbformat::FieldType::Text;
  std::int32_t offset = 0;
  std::int32_t width = 0;
};

// A position of the data file locked by this database, and how many more
// times it is held beyond the first.
struct HeldLock {
  std::int64_t position = 0;
  int extraHolders = 0;
};

struct DatabaseState {
  explicit DatabaseState(const Text& password) : dataFile(password), memoFile(password) {}

  CipherFile dataFile;
  CipherFile memoFile;  // open only when some field is a byte set or memo
  std::int32_t memoBlockCount = 0;
  std::int64_t memoBlocksWalked = 0;  // by this open's memo reads, against their budget
  Text fullPath;
  Text defaultName;
  Text alias;
  bool noLock = false;  // share modes that keep other openers from reading
  std::vector<HeldLock> locks;
  LockWaitBudget lockWaitBudget;     // for the field locks of this open, one load
  bool countLockKeptForGood = false;  // a wait for the count's lock ran out
  std::array<std::uint8_t, dbformat::kHeaderSize> header{};
  std::int32_t recordSize = 0;
  std::vector<FieldDescriptor> fields;
  std::int64_t dataStart = 0;
  std::int64_t currentRecord = 0;  // -1 before the first record .. count after the last
};

// Oldest first. The list owns its databases.
std::vector<std::unique_ptr<DatabaseState>>& DatabaseList();
DatabaseState* CurrentDatabase();
void SetCurrentDatabase(DatabaseState* database);

// Alias (non-empty ones), then default name, then full path, each pass from
// the newest to the oldest, ASCII case ignored; nullptr for none or "".
DatabaseState* FindOpenDatabase(const Text& name);
