// Environment variables through the "A" functions: the sizes and errors of
// Windows, and values in the ANSI code page (GBK).
#include "platform/WinEnvironment.h"
#include "platform/WinTypes.h"
#include "tests/support/Wine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kVariable = "KARVENLO_ENVIRONMENT_TEST";
// GBK bytes: 密码, 游戏.
const std::string kPasswordGbk = "\xC3\xDC\xC2\xEB";
const std::string kGameGbk = "\xD3\xCE\xCF\xB7";

class Environment : public testing::Test {
 protected:
  void TearDown() override { win::SetEnvironmentVariableA(kVariable, nullptr); }
};

TEST_F(Environment, GivesTheSizeNeededThenTheValue) {
  const std::string value = "plork 1";
  ASSERT_TRUE(win::SetEnvironmentVariableA(kVariable, value.c_str()));
  EXPECT_EQ(win::GetEnvironmentVariableA(kVariable, nullptr, 0), value.size() + 1);

  char tooSmall[4];
  EXPECT_EQ(win::GetEnvironmentVariableA(kVariable, tooSmall, sizeof tooSmall), value.size() + 1);

  char buffer[16];
  EXPECT_EQ(win::GetEnvironmentVariableA(kVariable, buffer, sizeof buffer), value.size());
  EXPECT_EQ(std::string(buffer), value);
}

TEST_F(Environment, KeepsAGbkValueWhole) {
  SKIP_WHERE_WINE_DIFFERS("8.0 cuts a double-byte value to its number of characters");
  const std::string value = kPasswordGbk + " 1";
  ASSERT_TRUE(win::SetEnvironmentVariableA(kVariable, value.c_str()));
  char buffer[32] = {};
  win::GetEnvironmentVariableA(kVariable, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), value);
}

TEST_F(Environment, CountsAGbkValueInBytes) {
  SKIP_WHERE_WINE_DIFFERS("8.0 counts it in characters");
  const std::string value = kPasswordGbk + " 1";
  ASSERT_TRUE(win::SetEnvironmentVariableA(kVariable, value.c_str()));
  EXPECT_EQ(win::GetEnvironmentVariableA(kVariable, nullptr, 0), value.size() + 1);
  char buffer[32];
  EXPECT_EQ(win::GetEnvironmentVariableA(kVariable, buffer, sizeof buffer), value.size());
}

TEST_F(Environment, RemovedVariableIsNotFound) {
  ASSERT_TRUE(win::SetEnvironmentVariableA(kVariable, "x"));
  ASSERT_TRUE(win::SetEnvironmentVariableA(kVariable, nullptr));
  char buffer[4];
  EXPECT_EQ(win::GetEnvironmentVariableA(kVariable, buffer, sizeof buffer), 0u);
  EXPECT_EQ(win::GetLastError(), ERROR_ENVVAR_NOT_FOUND);
}

#ifndef _WIN32
// Linux's environment is UTF-8: a setting made outside the program reaches it
// as GBK, and one the program makes leaves it as UTF-8.
TEST_F(Environment, CrossesToUtf8OnLinux) {
  setenv(kVariable, "密码", 1);
  char buffer[16];
  ASSERT_EQ(win::GetEnvironmentVariableA(kVariable, buffer, sizeof buffer), 4u);
  EXPECT_EQ(std::string(buffer), kPasswordGbk);

  win::SetEnvironmentVariableA(kVariable, kGameGbk.c_str());
  EXPECT_EQ(std::string(std::getenv(kVariable)), "游戏");
}
#endif

}  // namespace
