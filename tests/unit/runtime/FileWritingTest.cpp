// The runtime's file writing on real files.
#include "runtime/FileWriting.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder named by the run's seed and the test's name, so cases never see
// each other's files; SetUp clears any leftover before creating it.
class FileWriting : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("karvenlo-file-writing-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  Text PathOf(const char* name) const { return (folder_ / name).string(); }
  // Binary mode returns CR, LF and NUL bytes unchanged, so comparisons are byte for byte.
  static Text Contents(const Text& path) {
    std::ifstream file(path, std::ios::binary);
    return Text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  fs::path folder_;
};

TEST_F(FileWriting, WritesTheBytesExactly) {
  // The explicit length 29 keeps the embedded NUL and the "tail" after it: 14 bytes of
  // "player.additem", a space, "+^%~", a space, four high bytes, the NUL, then 4 bytes of "tail".
  const Text bytes("player.additem +^%~ \x81\x5E\xD6\xD0\0tail", 29);
  EXPECT_TRUE(WriteFileBytes(PathOf("JX"), bytes));
  EXPECT_EQ(Contents(PathOf("JX")), bytes);
}

TEST_F(FileWriting, ReplacesALongerFileWhole) {
  ASSERT_TRUE(WriteFileBytes(PathOf("JX"), "player.additem 0000000F 100000"));
  // The shorter text must truncate the earlier 30-byte file rather than overwrite only its start.
  EXPECT_TRUE(WriteFileBytes(PathOf("JX"), "tgm"));
  EXPECT_EQ(Contents(PathOf("JX")), "tgm");
  EXPECT_TRUE(WriteFileBytes(PathOf("JX"), ""));
  // Empty text still leaves a file, of zero bytes.
  EXPECT_EQ(fs::file_size(PathOf("JX")), 0u);
}

TEST_F(FileWriting, FailsSilentlyWhereNoFileCanBeWritten) {
  // An empty path and a path whose folder does not exist both give false; the missing folder is
  // not created.
  EXPECT_FALSE(WriteFileBytes("", "x"));
  EXPECT_FALSE(WriteFileBytes(PathOf("missing/JX"), "x"));
}

// Whoever may write into the folder could put these where the file goes;
// none is written through, and what they name stays exactly as it was.
struct RefusedCase {
  const char* name;
  // Builds the obstacle at place; for the link cases it points to, or shares, the file elsewhere.
  void (*make)(const fs::path& place, const fs::path& fileElsewhere);
};

class RefusedPlace : public FileWriting, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPlace, IsNeitherWrittenNorCut) {
  const fs::path elsewhere = folder_ / "elsewhere";
  const Text earlier = "player.removeitem 000F0001 1";
  // Known content in the file elsewhere makes any write through a link, or truncation through it,
  // visible afterwards.
  std::ofstream(elsewhere, std::ios::binary) << earlier;
  try {
    GetParam().make(PathOf("JX"), elsewhere);
  } catch (const fs::filesystem_error& error) {
    // Where links cannot be made, as for a user without the right to make them, the case is
    // skipped rather than failed.
    GTEST_SKIP() << "cannot be made here: " << error.what();
  }

  EXPECT_FALSE(WriteFileBytes(PathOf("JX"), "player.additem 000F0001 1"));
  // For the folder case this holds anyway; for the two link cases it shows nothing went through.
  EXPECT_EQ(Contents(elsewhere.string()), earlier);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPlace,
    ::testing::Values(
        RefusedCase{"Folder", [](const fs::path& place, const fs::path&) { fs::create_directory(place); }},
        RefusedCase{"LinkToAFileElsewhere",
                    [](const fs::path& place, const fs::path& elsewhere) { fs::create_symlink(elsewhere, place); }},
        RefusedCase{"SecondNameOfAFileElsewhere",
                    [](const fs::path& place, const fs::path& elsewhere) { fs::create_hard_link(elsewhere, place); }}),
    CaseName());

#ifndef _WIN32
// A pipe is no file: nothing goes into it, and with no reader at its other
// end the open does not wait for one.
TEST_F(FileWriting, WritesIntoNoPipeAndWaitsForNoReader) {
  ASSERT_EQ(mkfifo(PathOf("JX").c_str(), 0600), 0);
  // With a nonblocking reader already open, an open for writing could succeed, so the false result
  // shows the pipe is refused as no file.
  const int reader = open(PathOf("JX").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_FALSE(WriteFileBytes(PathOf("JX"), "x"));
  close(reader);
  // Once the reader is gone, a blocking open for writing would wait for one; the call must return
  // false without hanging.
  EXPECT_FALSE(WriteFileBytes(PathOf("JX"), "x"));
}
#endif

}  // namespace
