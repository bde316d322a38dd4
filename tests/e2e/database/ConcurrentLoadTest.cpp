// Copies of the program loading one catalogue at the same time while every
// core is kept busy twice over: each meets the others' locks (the open's
// whole-file lock, a record's lock, the count's lock), and a loader that
// the machine keeps from running may hold one for a good part of a second.
// Every loader still reads every value. (A lock held for good costs one
// load its lock-wait budget: CrossProcessLockTest.)
#include "ProbeProcess.h"
#include "tools/dbwriter/DatabaseWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every core kept busy twice over by spinning processes (db_busy_spinner)
// for the life of the object; built once they all run.
class BusyMachine {
 public:
  explicit BusyMachine(const std::filesystem::path& releaseFile) : releaseFile_(releaseFile) {
    std::filesystem::remove(releaseFile_);
    const unsigned spinners = 2 * std::max(1u, std::thread::hardware_concurrency());
    for (unsigned n = 0; n < spinners; ++n) {
      spinners_.push_back(
          std::make_unique<ChildProcess>(std::string(DB_BUSY_SPINNER) + " " + Quoted(releaseFile_.string())));
    }
    for (const auto& spinner : spinners_) spinning_ += spinner->ReadLine() == "spinning\n" ? 1 : 0;
  }
  ~BusyMachine() {
    std::ofstream(releaseFile_) << "release";
    spinners_.clear();  // each waits for its spinner to end
  }
  BusyMachine(const BusyMachine&) = delete;
  BusyMachine& operator=(const BusyMachine&) = delete;

  // How many spin, and how many were started.
  int Spinning() const { return spinning_; }
  int Started() const { return static_cast<int>(spinners_.size()); }

 private:
  std::filesystem::path releaseFile_;
  std::vector<std::unique_ptr<ChildProcess>> spinners_;
  int spinning_ = 0;
};

constexpr const char* kPassword = "plorkstimb";
constexpr int kRecords = 2000;
constexpr int kRounds = 10;

class ConcurrentLoadTest : public ::testing::TestWithParam<int> {};

TEST_P(ConcurrentLoadTest, OnABusyMachineEveryLoaderReadsEverything) {
  const int loaders = GetParam();
  const ScratchFolder folder("karvenlo-loaders");
  dbwriter::DatabaseSpec spec;
  spec.password = kPassword;
  spec.fields = {{"Num", dbformat::FieldType::Text, 8}, {"Name", dbformat::FieldType::Text, 16}};
  for (int n = 1; n <= kRecords; ++n) spec.records.push_back({{std::to_string(n), "Name " + std::to_string(n)}});
  const std::string path = folder / "WEAP.esm";
  ASSERT_TRUE(dbwriter::WriteDatabase(spec, path));

  long mostWaited = 0;
  const BusyMachine busy(folder / "release");
  ASSERT_EQ(busy.Spinning(), busy.Started());
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::unique_ptr<ChildProcess>> probes;
    for (int n = 0; n < loaders; ++n) probes.push_back(std::make_unique<ChildProcess>(ProbeCommand(path, kPassword)));
    for (const auto& probe : probes) {
      const ProbeLoad load = ParseProbeLoad(probe->Finish());
      EXPECT_EQ(load.open, 0) << "round " << round;
      EXPECT_EQ(load.count, kRecords) << "round " << round;
      EXPECT_EQ(load.read, 2 * kRecords) << "round " << round;
      EXPECT_EQ(load.failed, 0) << "round " << round;
      mostWaited = std::max(mostWaited, load.waitedMilliseconds);
    }
  }
  // How close a load came to its budget, for whoever reads the test's report.
  RecordProperty("most_waited_ms", static_cast<int>(mostWaited));
}

INSTANTIATE_TEST_SUITE_P(Loaders, ConcurrentLoadTest, ::testing::Values(2, 3));

}  // namespace
