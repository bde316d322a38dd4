// File names cross between the program's GBK texts and the file system's
// UTF-8 names.
#include "platform/AnsiCodePage.h"
#include "platform/PathSeparator.h"
#include "platform/WinFile.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

struct NameCase {
  std::string ansi;        // GBK
  std::string fileSystem;  // UTF-8
};

class NameConversion : public testing::TestWithParam<NameCase> {};

TEST_P(NameConversion, ConvertsBothWays) {
  EXPECT_EQ(win::AnsiToFileSystem(GetParam().ansi), GetParam().fileSystem);
  EXPECT_EQ(win::FileSystemToAnsi(GetParam().fileSystem), GetParam().ansi);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameConversion,
                         testing::Values(NameCase{"/opt/tool/Data/SPEL.esm", "/opt/tool/Data/SPEL.esm"},
                                         NameCase{"/tmp/\xB9\xA4\xBE\xDF\xCF\xE4/karvenlo", "/tmp/工具箱/karvenlo"},
                                         NameCase{"", ""}),
                         [](const testing::TestParamInfo<NameCase>& info) { return TestName(info.param.fileSystem); });

struct UnconvertibleCase {
  std::string name;
  bool fromAnsi;
};

class Unconvertible : public testing::TestWithParam<UnconvertibleCase> {};

TEST_P(Unconvertible, PassesThroughUnchanged) {
  const UnconvertibleCase& c = GetParam();
  EXPECT_EQ(c.fromAnsi ? win::AnsiToFileSystem(c.name) : win::FileSystemToAnsi(c.name), c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, Unconvertible,
                         testing::Values(UnconvertibleCase{"/tmp/\x81", true},         // a lead byte cut off
                                         UnconvertibleCase{"/tmp/\xE5\xB7/x", false},  // broken UTF-8
                                         UnconvertibleCase{"/tmp/\xF0\x9F\x98\x80", false}),
                         [](const testing::TestParamInfo<UnconvertibleCase>& info) {
                           return TestName((info.param.fromAnsi ? "from ansi " : "from file system ") +
                                           info.param.name);
                         });  // no GBK form

TEST(AnsiFileNames, CreateFileAMakesTheUtf8NameAndGetFullPathNameAGivesGbk) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("karvenlo-names-" + std::to_string(std::random_device{}()));
  const auto chinese = folder / u8"工具箱";
  std::filesystem::create_directories(chinese);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(chinese);

  // 说明.txt in GBK, relative to the current directory.
  const char* name = "\xCB\xB5\xC3\xF7.txt";
  win::HANDLE file = win::CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  win::CloseHandle(file);
  EXPECT_TRUE(std::filesystem::exists(chinese / u8"说明.txt"));

  char full[512];
  ASSERT_GT(win::GetFullPathNameA(name, sizeof full, full, nullptr), 0u);
  EXPECT_EQ(std::string(full), win::FileSystemToAnsi((chinese / u8"说明.txt").string()));
  EXPECT_NE(
      std::string(full).find(std::string("\xB9\xA4\xBE\xDF\xCF\xE4") + win::PATH_SEPARATOR + "\xCB\xB5\xC3\xF7.txt"),
      std::string::npos);

  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
}

}  // namespace
