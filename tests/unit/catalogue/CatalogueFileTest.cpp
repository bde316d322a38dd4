#include "catalogue/CatalogueFile.h"
#include "platform/WinEnvironment.h"
#include "tests/support/Wine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr const char* kVariable = "KARVENLO_CATALOGUE_PASSWORD";

struct PasswordCase {
  const char* name;
  const char* setting;  // UTF-8, set as its GBK text; nullptr: the variable is not set
  Text password;
};

class CataloguePasswordSetting : public testing::TestWithParam<PasswordCase> {};

// The setting is read once per process, so each case runs in a child.
TEST_P(CataloguePasswordSetting, IsReadOnceAsGbk) {
  const PasswordCase& c = GetParam();
  if (c.setting != nullptr && Gbk(c.setting) != c.setting) {
    SKIP_WHERE_WINE_DIFFERS("8.0 cuts a double-byte setting to its number of characters");
  }
  EXPECT_EXIT(
      {
        win::SetEnvironmentVariableA(kVariable, c.setting == nullptr ? nullptr : Gbk(c.setting).c_str());
        const Text first = CataloguePassword();
        win::SetEnvironmentVariableA(kVariable, "changed later");
        std::exit(first == c.password && CataloguePassword() == c.password ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CataloguePasswordSetting,
                         testing::Values(PasswordCase{"Unset", nullptr, "plorkstimb"},
                                         PasswordCase{"EmptyCountsAsUnset", "", "plorkstimb"},
                                         PasswordCase{"AsciiAsGiven", "another one", "another one"},
                                         PasswordCase{"ChineseInGbk", "密码", Gbk("密码")}),
                         [](const testing::TestParamInfo<PasswordCase>& info) { return info.param.name; });

}  // namespace
