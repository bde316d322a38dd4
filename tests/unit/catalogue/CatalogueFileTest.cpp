#include "catalogue/CatalogueFile.h"
#include "tests/support/NativeEnvironment.h"
#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

struct PasswordCase {
  std::string name;
  std::optional<std::filesystem::path> setting;  // as the system keeps it; nothing: the variable is not set
  std::optional<Text> password;                  // nothing: the setting is refused
};

class CataloguePasswordSetting : public testing::TestWithParam<PasswordCase> {};

// The setting is read once per process, so each case runs in a child.
TEST_P(CataloguePasswordSetting, IsReadOnceAsGbkOrRefused) {
  const PasswordCase& c = GetParam();
  EXPECT_EXIT(
      {
        if (c.setting) {
          SetNativeEnvironment(kCataloguePasswordVariable, *c.setting);
        } else {
          RemoveNativeEnvironment(kCataloguePasswordVariable);
        }
        const std::optional<Text> first = CataloguePassword();
        SetNativeEnvironment(kCataloguePasswordVariable, "changed later");
        std::exit(first == c.password && CataloguePassword() == c.password ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

std::vector<PasswordCase> PasswordCases() {
  using std::filesystem::path;
  std::vector<PasswordCase> cases{
      {"unset", std::nullopt, "plorkstimb"},
      {"empty counts as unset", path(u8""), "plorkstimb"},
      {"ascii as given", path(u8"another one"), "another one"},
      {"chinese in gbk", path(u8"密码"), Gbk("密码")},
      {"pinyin letter in gbk", path(u8"café"), "caf\xA8\xA6"},
      // Each of these once became "p?ssword", one key for all of them.
      {"umlaut refused", path(u8"pässword"), std::nullopt},
      {"another umlaut refused", path(u8"pössword"), std::nullopt},
      {"emoji refused", path(u8"pass🎮"), std::nullopt},
  };
#ifdef _WIN32
  cases.push_back({"unpaired surrogate refused", path(std::wstring(L"pass\xD800")), std::nullopt});
#else
  cases.push_back({"bytes that are not utf-8 refused", path(std::string("p\xE4ssword")), std::nullopt});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, CataloguePasswordSetting, testing::ValuesIn(PasswordCases()), CaseName());

}  // namespace
