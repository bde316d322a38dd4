#include "runtime/RunDirectory.h"

#include "platform/WinModule.h"

#include "tests/support/Quoted.h"
#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct FolderCase {
  Text path;
  char separator;
  Text folder;
};

class FolderOfPathCases : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderOfPathCases, CutsBeforeTheLastSeparatorAtCharacterBoundaries) {
  EXPECT_EQ(FolderOfPath(GetParam().path, GetParam().separator), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderOfPathCases,
                         testing::Values(FolderCase{"/opt/tool/karvenlo", '/', "/opt/tool"},
                                         FolderCase{"karvenlo", '/', ""}, FolderCase{"/karvenlo", '/', ""},
                                         FolderCase{"D:\\Tool\\karvenlo.exe", '\\', "D:\\Tool"},
                                         // A double-byte character whose trail byte is 0x5C is
                                         // not taken for a backslash.
                                         FolderCase{"D:\\\xB9\xA4\x81\x5C\\karvenlo.exe", '\\', "D:\\\xB9\xA4\x81\x5C"},
                                         FolderCase{"D:\\\x81\x5C"
                                                    "karvenlo.exe",
                                                    '\\', "D:"}),
                         [](const testing::TestParamInfo<FolderCase>& info) { return TestName(info.param.path); });

TEST(RunDirectory, IsTheExecutablesFolderAndTheCurrentDirectory) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  FixRunDirectory();
  const std::filesystem::path folder = RunDirectory();
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / TEST_PROGRAM_NAME)) << RunDirectory();
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), folder));
  std::filesystem::current_path(previous);
}

TEST(RunDirectory, IsWholeBeyondWindowsPathLimit) {
  if (win::MAX_FILE_SYSTEM_PATH <= MAX_PATH) GTEST_SKIP() << "the file system here stops at MAX_PATH";
  // A copy of this test program 400 bytes deep runs the case above.
  FixRunDirectory();
  const std::filesystem::path program = std::filesystem::path(RunDirectory()) / TEST_PROGRAM_NAME;
  auto folder = std::filesystem::temp_directory_path() / ("karvenlo-long-" + std::to_string(std::rand()));
  const auto top = folder;
  while (folder.string().size() < 400) folder /= std::string(50, 'd');
  std::filesystem::create_directories(folder);
  const auto copy = folder / TEST_PROGRAM_NAME;
  std::filesystem::copy_file(program, copy);
  const std::string command =
      Quoted(copy.string()) + " --gtest_filter=RunDirectory.IsTheExecutablesFolderAndTheCurrentDirectory";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::filesystem::remove_all(top);
}

}  // namespace
