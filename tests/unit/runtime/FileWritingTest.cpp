// The runtime's file writing on real files.
#include "runtime/FileWriting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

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
  static Text Contents(const Text& path) {
    std::ifstream file(path, std::ios::binary);
    return Text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  fs::path folder_;
};

TEST_F(FileWriting, WritesTheBytesExactly) {
  const Text bytes("player.additem +^%~ \x81\x5E\xD6\xD0\0tail", 29);
  EXPECT_TRUE(WriteFileBytes(PathOf("JX"), bytes));
  EXPECT_EQ(Contents(PathOf("JX")), bytes);
}

TEST_F(FileWriting, ReplacesALongerFileWhole) {
  ASSERT_TRUE(WriteFileBytes(PathOf("JX"), "player.additem 0000000F 100000"));
  EXPECT_TRUE(WriteFileBytes(PathOf("JX"), "tgm"));
  EXPECT_EQ(Contents(PathOf("JX")), "tgm");
  EXPECT_TRUE(WriteFileBytes(PathOf("JX"), ""));
  EXPECT_EQ(fs::file_size(PathOf("JX")), 0u);
}

TEST_F(FileWriting, FailsSilentlyWhereNoFileCanBeWritten) {
  EXPECT_FALSE(WriteFileBytes("", "x"));
  EXPECT_FALSE(WriteFileBytes(PathOf("missing/JX"), "x"));
  EXPECT_FALSE(WriteFileBytes(folder_.string(), "x"));  // a folder, not a file
}

}  // namespace
