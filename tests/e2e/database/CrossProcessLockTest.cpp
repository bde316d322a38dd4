// Locks held by another process: a record's lock is waited for within the
// load's lock-wait budget, a locked record count up to 2 s, and a lock
// anywhere fails an open.
#include "database/Database.h"
#include "database/LockWaitBudget.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"
#include "tests/support/Quoted.h"
#include "tools/dbwriter/DatabaseWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kPassword = "plorkstimb";

// The helper process, holding its lock from construction until Release().
class LockHolder {
 public:
  LockHolder(const std::string& path, std::int64_t offset, std::int64_t length, const std::string& releaseFile)
      : releaseFile_(releaseFile) {
    std::filesystem::remove(releaseFile_);
    const std::string command = std::string(DB_LOCK_HOLDER) + " " + Quoted(path) + " " + std::to_string(offset) + " " +
                                std::to_string(length) + " " + Quoted(releaseFile_);
    pipe_ = popen(command.c_str(), "r");
    char line[32] = {};
    if (pipe_ != nullptr && std::fgets(line, sizeof line, pipe_) != nullptr) locked_ = std::string(line) == "locked\n";
  }
  ~LockHolder() { Release(); }

  bool Locked() const { return locked_; }

  void Release() {
    if (pipe_ == nullptr) return;
    std::ofstream(releaseFile_) << "release";
    pclose(pipe_);  // waits for the helper to end
    pipe_ = nullptr;
  }

 private:
  std::string releaseFile_;
  FILE* pipe_ = nullptr;
  bool locked_ = false;
};

class CrossProcessLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("karvenlo-locks-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
    spec_.password = kPassword;
    spec_.fields = {{"Num", dbformat::FieldType::Text, 8}, {"Name", dbformat::FieldType::Text, 16}};
    for (int n = 1; n <= 3; ++n) spec_.records.push_back({{std::to_string(n), "Name " + std::to_string(n)}});
    ASSERT_TRUE(dbwriter::WriteDatabase(spec_, path_ = (folder_ / "SPEL.esm").string()));
  }
  void TearDown() override {
    CloseAllDatabases();
    std::filesystem::remove_all(folder_);
  }

  std::int64_t RecordStart(int record) const {
    return dbwriter::DataStart(spec_) + std::int64_t{record} * dbwriter::RecordSizeOf(spec_);
  }
  std::string ReleaseFile() const { return (folder_ / "release").string(); }

  std::filesystem::path folder_;
  dbwriter::DatabaseSpec spec_;
  std::string path_;
};

// A process that keeps record locks for good costs a load its budget once:
// the first locked record is waited for until the budget is spent, a
// second one meets a single attempt. The locked records read empty, every
// other record whole.
TEST_F(CrossProcessLockTest, RecordsLockedForGoodCostALoadItsBudgetOnceAndReadEmpty) {
  // Far above the budget (2 s) and a busy machine's delays, far below what
  // a wait per locked field would cost.
  constexpr win::DWORD kLoadBound = 10 * kFieldLockWaitBudget;
  const std::vector<std::vector<int>> cases = {{1}, {0, 2}};
  for (const std::vector<int>& locked : cases) {
    // Locked once the load is under way (a lock anywhere fails an open).
    const win::DWORD start = win::GetTickCount();
    ASSERT_TRUE(OpenDatabase(path_, "SPEL", false, 1, kPassword));
    std::vector<std::unique_ptr<LockHolder>> holders;
    for (const int record : locked) {
      holders.push_back(std::make_unique<LockHolder>(path_, RecordStart(record), 1, ReleaseFile()));
      ASSERT_TRUE(holders.back()->Locked());
    }
    ASSERT_EQ(CountRecords(), 3);
    for (int record = 0; record < 3; ++record) {
      const bool isLocked = std::find(locked.begin(), locked.end(), record) != locked.end();
      for (const char* field : {"Num", "Name"}) {
        const Text value = ReadField(field).AsText();
        EXPECT_EQ(DatabaseLastError(), isLocked ? result::kLockViolation : result::kOk) << record << field;
        EXPECT_EQ(value.empty(), isLocked) << record << field;
      }
      SkipRecords();
    }
    CloseDatabase("SPEL");
    EXPECT_LT(win::GetTickCount() - start, kLoadBound) << locked.size();
  }
}

// A process that keeps the record count's lock for good from the middle of
// a load on: the first skip waits 2 s for it, the later ones try it once.
TEST_F(CrossProcessLockTest, ACountLockedForGoodCostsALoadOneWait) {
  ASSERT_TRUE(OpenDatabase(path_, "SPEL", false, 1, kPassword));
  ASSERT_EQ(CountRecords(), 3);
  LockHolder holder(path_, dbformat::kRecordCountOffset, 1, ReleaseFile());
  ASSERT_TRUE(holder.Locked());
  const win::DWORD start = win::GetTickCount();
  for (int skip = 0; skip < 3; ++skip) {
    EXPECT_EQ(ReadField("Name").AsText(), "Name 1");  // the skips did not move
    EXPECT_FALSE(SkipRecords());
    EXPECT_EQ(DatabaseLastError(), result::kLockViolation);
  }
  // One wait of 2 s, with room for a busy machine; a wait per skip would
  // take 6 s.
  EXPECT_LT(win::GetTickCount() - start, 2u * 2000u);
  CloseDatabase("SPEL");
}

// A reader that the machine keeps from running holds its record's lock for
// a while; the load waits for it and reads the record.
TEST_F(CrossProcessLockTest, ARecordLockReleasedDuringTheWaitIsRead) {
  ASSERT_TRUE(OpenDatabase(path_, "SPEL", false, 1, kPassword));
  LockHolder holder(path_, RecordStart(0), 1, ReleaseFile());
  ASSERT_TRUE(holder.Locked());
  // Released well inside the budget.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    holder.Release();
  });
  EXPECT_EQ(ReadField("Name").AsText(), "Name 1");
  EXPECT_EQ(DatabaseLastError(), result::kOk);
  releaser.join();
}

TEST_F(CrossProcessLockTest, ACountLockedThroughoutTheWaitGivesZero) {
  ASSERT_TRUE(OpenDatabase(path_, "SPEL", false, 1, kPassword));
  LockHolder holder(path_, dbformat::kRecordCountOffset, 1, ReleaseFile());
  ASSERT_TRUE(holder.Locked());
  EXPECT_EQ(CountRecords(), 0);
  EXPECT_EQ(DatabaseLastError(), result::kLockViolation);
  holder.Release();
  EXPECT_EQ(CountRecords(), 3);
}

TEST_F(CrossProcessLockTest, ACountLockReleasedDuringTheWaitIsRead) {
  ASSERT_TRUE(OpenDatabase(path_, "SPEL", false, 1, kPassword));
  LockHolder holder(path_, dbformat::kRecordCountOffset, 1, ReleaseFile());
  ASSERT_TRUE(holder.Locked());
  // Released well inside the 2 s that the count's lock is tried for.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    holder.Release();
  });
  EXPECT_EQ(CountRecords(), 3);
  EXPECT_EQ(DatabaseLastError(), result::kOk);
  releaser.join();
}

TEST_F(CrossProcessLockTest, ALockAnywhereInTheFileFailsAnOpenAndLeavesNothingOpen) {
  for (const std::int64_t offset : {std::int64_t{0}, std::int64_t{dbformat::kRecordCountOffset}, RecordStart(2)}) {
    LockHolder holder(path_, offset, 1, ReleaseFile());
    ASSERT_TRUE(holder.Locked());
    EXPECT_FALSE(OpenDatabase(path_, "SPEL", false, 1, kPassword)) << offset;
    EXPECT_EQ(DatabaseLastError(), result::kLockViolation) << offset;
    holder.Release();
    EXPECT_TRUE(OpenDatabase(path_, "SPEL", false, 1, kPassword)) << offset;
    CloseDatabase("SPEL");
  }
}

}  // namespace
