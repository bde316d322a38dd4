/*
 * Checks how the run directory is found. FolderOfPath cuts a path before its last separator,
 * stepping over GBK double-byte characters so a trail byte equal to the separator is not taken for
 * one. FixRunDirectory must make the run directory the executable's folder and also the current
 * directory. This is checked in place, and again by copies of this test program started from
 * folders with names GBK lacks or with paths longer than MAX_PATH. Each copy runs only the
 * in-place case, so the outer case passes when that child exits with 0.
 */
#include "runtime/RunDirectory.h"

#include "platform/AnsiCodePage.h"

#include "tests/support/RunProgram.h"
#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

// A separator at the very start yields an empty folder, not "/". In the last case, 81 5C is one
// character, so the only backslash counted is the one after "D:".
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
  // Moving to the temporary folder first means a matching current directory afterwards shows that
  // FixRunDirectory set it.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  FixRunDirectory();
  // RunDirectory is ANSI text; AnsiToFileSystem gives no value when it cannot be converted, and
  // GbkToUtf8 keeps the failure messages readable.
  const std::optional<std::filesystem::path> folder = win::AnsiToFileSystem(RunDirectory());
  ASSERT_TRUE(folder.has_value()) << GbkToUtf8(RunDirectory());
  EXPECT_TRUE(std::filesystem::is_regular_file(*folder / TEST_PROGRAM_NAME)) << GbkToUtf8(RunDirectory());
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), *folder));
  std::filesystem::current_path(previous);
}

struct RunFolderCase {
  std::string name;
  std::vector<std::filesystem::path> folders;  // one below the other
  // True only where the whole path exceeds MAX_PATH characters, so Windows skips the case.
  bool longerThanWindowsStartsFrom = false;
};

class RunFolder : public testing::TestWithParam<RunFolderCase> {};

// A copy of this test program in the folder runs the case above there.
TEST_P(RunFolder, IsWhole) {
#ifdef _WIN32
  // Wine starts no program from there (CreateProcessW: ERROR_INVALID_NAME);
  // Windows none without its long paths switched on.
  if (GetParam().longerThanWindowsStartsFrom) GTEST_SKIP() << "no program starts from a path beyond MAX_PATH";
#endif
  FixRunDirectory();
  const std::filesystem::path program = *win::AnsiToFileSystem(RunDirectory()) / TEST_PROGRAM_NAME;
  // A random suffix keeps simultaneous runs out of each other's folders.
  const auto top = std::filesystem::temp_directory_path() / ("karvenlo-run-" + std::to_string(std::random_device{}()));
  std::filesystem::path folder = top;
  for (const std::filesystem::path& name : GetParam().folders) folder /= name;
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(program, folder / TEST_PROGRAM_NAME);
  // The copy runs only the in-place case, with its own FixRunDirectory; exit status 0 means it
  // passed from that folder.
  EXPECT_EQ(RunProgram(folder / TEST_PROGRAM_NAME,
                       {"--gtest_filter=RunDirectory.IsTheExecutablesFolderAndTheCurrentDirectory"}),
            0);
  // The error_code overload keeps a failed cleanup from throwing and hiding the result.
  std::error_code ignored;
  std::filesystem::remove_all(top, ignored);
}

std::vector<RunFolderCase> RunFolderCases() {
  // 31 characters a folder (93 bytes in UTF-8; a folder name takes 255).
  std::u8string chinese;
  for (int n = 0; n < 31; ++n) chinese += u8"游";
  // Built from a u8string, so the name is taken as UTF-8 on both platforms.
  const std::filesystem::path chineseFolder(chinese);
  return {
      {"names gbk lacks", {std::filesystem::path(u8"Jörg"), std::filesystem::path(u8"Spiele-ä 游戏 🎮")}},
      // 155 Chinese characters: 310 bytes in GBK, more than Windows' MAX_PATH.
      {"longer than max path in gbk", {chineseFolder, chineseFolder, chineseFolder, chineseFolder, chineseFolder}},
      // More than MAX_PATH characters.
      {"longer than max path", {std::string(100, 'd'), std::string(100, 'd'), std::string(100, 'd')}, true},
  };
}

// The third case's path is three folders of 100 characters plus separators and the temporary
// prefix, more than 300 characters.
INSTANTIATE_TEST_SUITE_P(Cases, RunFolder, testing::ValuesIn(RunFolderCases()), CaseName());

}  // namespace
