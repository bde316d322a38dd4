// Two copies of the program loading one catalogue at the same time: each
// meets the other's locks (the open's whole-file lock, a record's lock, the
// count's lock) for moments only, and both read every value. (A lock held
// for long still fails: CrossProcessLockTest.)
#include "ProbeProcess.h"
#include "tools/dbwriter/DatabaseWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

constexpr const char* kPassword = "plorkstimb";
constexpr int kRecords = 20000;
constexpr int kRounds = 5;

TEST(ConcurrentLoadTest, TwoLoadersTogetherBothReadEverything) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("karvenlo-loaders-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  dbwriter::DatabaseSpec spec;
  spec.password = kPassword;
  spec.fields = {{"Num", dbformat::FieldType::Text, 8}, {"Name", dbformat::FieldType::Text, 16}};
  for (int n = 1; n <= kRecords; ++n) spec.records.push_back({{std::to_string(n), "Name " + std::to_string(n)}});
  const std::string path = (folder / "WEAP.esm").string();
  ASSERT_TRUE(dbwriter::WriteDatabase(spec, path));

  for (int round = 0; round < kRounds; ++round) {
    ChildProcess first(ProbeCommand(path, kPassword));
    ChildProcess second(ProbeCommand(path, kPassword));
    for (ChildProcess* loader : {&first, &second}) {
      const ProbeLoad load = ParseProbeLoad(loader->Finish());
      EXPECT_EQ(load.open, 0) << "round " << round;
      EXPECT_EQ(load.count, kRecords) << "round " << round;
      EXPECT_EQ(load.read, 2 * kRecords) << "round " << round;
      EXPECT_EQ(load.failed, 0) << "round " << round;
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
