#include "catalogue/CatalogueFile.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct PasswordCase {
  const char* name;
  const char* setting;  // nullptr: the variable is not set
  Text password;
};

class CataloguePasswordSetting : public testing::TestWithParam<PasswordCase> {};

// The setting is read once per process, so each case runs in a child.
TEST_P(CataloguePasswordSetting, IsReadOnceAsGbk) {
  const PasswordCase& c = GetParam();
  EXPECT_EXIT(
      {
        if (c.setting == nullptr) {
          unsetenv("KARVENLO_CATALOGUE_PASSWORD");
        } else {
          setenv("KARVENLO_CATALOGUE_PASSWORD", c.setting, 1);
        }
        const Text first = CataloguePassword();
        setenv("KARVENLO_CATALOGUE_PASSWORD", "changed later", 1);
        std::exit(first == c.password && CataloguePassword() == c.password ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CataloguePasswordSetting,
                         testing::Values(PasswordCase{"Unset", nullptr, "plorkstimb"},
                                         PasswordCase{"EmptyCountsAsUnset", "", "plorkstimb"},
                                         PasswordCase{"AsciiAsGiven", "another one", "another one"},
                                         // 密码 arrives as UTF-8 and is used as its GBK bytes.
                                         PasswordCase{"ChineseInGbk", "密码", Gbk("密码")}),
                         [](const testing::TestParamInfo<PasswordCase>& info) { return info.param.name; });

}  // namespace
