// Small files of hostile shapes (sparse where that keeps them small),
// loaded by a second process that reports its peak memory and the memo
// blocks it walked: none of them may cost memory or work that follows the
// numbers in the file (or the time to fill it).
#include "ProbeProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

constexpr const char* kPassword = "plorkstimb";
// Far above what a load of these files needs (a few MiB), far below what
// the numbers in them would cost if followed (hundreds of MiB and more).
constexpr long kPeakBoundKiB = 128 * 1024;

struct HostileShape {
  std::string name;
  std::string shape;     // db_hostile_file's
  std::string argument;  // its records, fields, width or chain
  int open;              // the open's code
  long count;            // records counted
  long read;             // values read non-empty
  long failed;           // reads that failed
  // Memo blocks the load may walk: a small multiple of the memo file's
  // blocks, whatever its chains.
  long long mostMemoBlocks = 0;
};

std::ostream& operator<<(std::ostream& out, const HostileShape& shape) { return out << shape.name; }

class HostileFileTest : public ::testing::TestWithParam<HostileShape> {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("karvenlo-hostile-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_P(HostileFileTest, LoadsInBoundedMemory) {
  const HostileShape& shape = GetParam();
  const std::string path = (folder_ / "HOST.esm").string();
  ChildProcess writer(std::string(DB_HOSTILE_FILE) + " " + shape.shape + " " + shape.argument + " " + Quoted(path));
  const std::string refusal = writer.Finish();
  if (refusal.rfind("no sparse file of", 0) == 0) GTEST_SKIP() << "this file system keeps " << refusal;
  ASSERT_EQ(writer.ExitCode(), 0);

  ChildProcess probe(ProbeCommand(path, kPassword));
  const ProbeLoad load = ParseProbeLoad(probe.Finish());
  EXPECT_EQ(load.open, shape.open);
  EXPECT_EQ(load.count, shape.count);
  if (shape.read >= 0) {
    EXPECT_EQ(load.read, shape.read);
  }
  if (shape.failed >= 0) {
    EXPECT_EQ(load.failed, shape.failed);
  }
  EXPECT_GE(load.memoBlocks, 0);
  EXPECT_LE(load.memoBlocks, shape.mostMemoBlocks);
  EXPECT_GT(load.peakKiB, 0);
  EXPECT_LT(load.peakKiB, kPeakBoundKiB);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HostileFileTest,
                         ::testing::Values(
                             // 129 records 2 GB apart: 277 GB apart in all.
                             HostileShape{"RecordsTwoGigabytesApart", "far-apart", "129", 0, 129, 258, 0},
                             // A field table of 5,000,000 descriptors (360 MB), the third invalid.
                             HostileShape{"FiveMillionFields", "field-count", "5000000", -22, 0, 0, 0},
                             // A text field 1 GB wide that holds a short text.
                             HostileShape{"TextOneGigabyteWide", "wide-text", "1000000000", 0, 1, 2, 0},
                             // Six fields 1 MB wide in records of 1 KB: 2 MB on disk, 6 GB of values.
                             HostileShape{"FieldsWiderThanTheirRecords", "wide-fields", "1000", -22, 0, 0, 0},
                             // 200 records into one chain of 20,000 blocks that hold nothing.
                             HostileShape{"ChainOfEmptyBlocks", "shared-chain", "20000:0", 0, 200, 200, 200, 200},
                             // 200 records into one sound chain of 5,000 full blocks (2.5 MB).
                             HostileShape{"OneLongChainForEveryRecord", "shared-chain", "5000:500", 0, 200, -1, -1,
                                          4 * 5001}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
