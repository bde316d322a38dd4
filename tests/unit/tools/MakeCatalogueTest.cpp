// make_catalogue run as a user runs it, into a folder whose name GBK cannot
// hold: the password it derives from a setting is the one the program
// derives from the same setting, and a setting GBK cannot hold is refused.
#include "catalogue/CatalogueFile.h"
#include "database/Database.h"
#include "platform/AnsiCodePage.h"
#include "tests/support/NativeEnvironment.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using std::filesystem::path;

constexpr const char* kTable =
    "Num\tType\tFormID\tEDID\tName\tFlags\n"
    "1\tWEAP\t000E5A01\tTireIron\t轮胎铁撬\t\n";

struct SettingCase {
  std::string name;
  std::string setting;  // UTF-8 (or other bytes, on Linux), as typed or set
  bool onCommandLine;   // --password, else the environment
};

class MakeCatalogue : public testing::TestWithParam<SettingCase> {
 protected:
  void SetUp() override {
    top_ = std::filesystem::temp_directory_path() / ("karvenlo-make-" + std::to_string(std::random_device{}()));
    folder_ = top_ / path(u8"Jörg") / path(u8"Spiele-ä 游戏");
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "weap.tsv", std::ios::binary) << kTable;
    RemoveNativeEnvironment(kCataloguePasswordVariable);
  }
  void TearDown() override {
    RemoveNativeEnvironment(kCataloguePasswordVariable);
    std::filesystem::remove_all(top_);
  }

  path Catalogue() const { return folder_ / "WEAP.esm"; }

  // make_catalogue with the case's setting; its exit code.
  int Make(const SettingCase& c) {
    std::vector<std::string> arguments;
    if (c.onCommandLine) {
      arguments = {"--password", c.setting};
    } else {
      SetNativeEnvironment(kCataloguePasswordVariable, path(std::u8string(c.setting.begin(), c.setting.end())));
    }
    arguments.push_back(Utf8(folder_ / "weap.tsv"));
    arguments.push_back(Utf8(Catalogue()));
    const int exitCode = RunProgram(MAKE_CATALOGUE, arguments);
    RemoveNativeEnvironment(kCataloguePasswordVariable);
    return exitCode;
  }

  static std::string Utf8(const path& name) {
    const std::u8string utf8 = name.u8string();
    return std::string(utf8.begin(), utf8.end());
  }

  path top_;
  path folder_;
};

// The program opens the catalogue with the password it derives from the
// same setting, and reads its record.
TEST_P(MakeCatalogue, WritesWithThePasswordTheProgramDerives) {
  const SettingCase& c = GetParam();
  ASSERT_EQ(Make(c), 0);
  SetNativeEnvironment(kCataloguePasswordVariable, path(std::u8string(c.setting.begin(), c.setting.end())));
  const std::optional<Text> password = CataloguePasswordOf(CataloguePasswordSetting());
  ASSERT_TRUE(password.has_value());
  const Text catalogue = win::FileSystemToAnsi(Catalogue());
  EXPECT_FALSE(OpenDatabase(catalogue, "WEAP", false, 1, *CataloguePasswordOf("")));
  ASSERT_TRUE(OpenDatabase(catalogue, "WEAP", false, 1, *password));
  EXPECT_EQ(CountRecords(), 1);
  EXPECT_EQ(ReadField("EDID").AsText(), "TireIron");
  CloseDatabase("WEAP");
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeCatalogue,
                         testing::Values(SettingCase{"ascii on the command line", "another one", true},
                                         SettingCase{"ascii in the environment", "another one", false},
                                         SettingCase{"pinyin letter on the command line", "café 密码", true},
                                         SettingCase{"pinyin letter in the environment", "café 密码", false}),
                         CaseName());

class MakeCatalogueRefusal : public MakeCatalogue {};

TEST_P(MakeCatalogueRefusal, EndsWithOneAndWritesNothing) {
  EXPECT_EQ(Make(GetParam()), 1);
  EXPECT_FALSE(std::filesystem::exists(Catalogue()));
}

std::vector<SettingCase> RefusedSettings() {
  std::vector<SettingCase> cases;
  std::vector<std::string> settings{"pässword", "pössword", "pass🎮"};
#ifndef _WIN32
  settings.push_back("p\xE4ssword");  // Latin-1, not UTF-8
#endif
  for (const std::string& setting : settings) {
    cases.push_back({setting + " on the command line", setting, true});
    cases.push_back({setting + " in the environment", setting, false});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeCatalogueRefusal, testing::ValuesIn(RefusedSettings()), CaseName());

}  // namespace
