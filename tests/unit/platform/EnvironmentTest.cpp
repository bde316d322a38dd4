// Environment variables through the "A" functions: the sizes and errors of
// Windows, and values in the ANSI code page (GBK, escapes for the rest).
#include "platform/AnsiCodePage.h"
#include "platform/WinEnvironment.h"
#include "platform/WinTypes.h"
#include "tests/support/NativeEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
  const std::string value = kPasswordGbk + " 1";
  ASSERT_TRUE(win::SetEnvironmentVariableA(kVariable, value.c_str()));
  char buffer[32] = {};
  win::GetEnvironmentVariableA(kVariable, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), value);
}

TEST_F(Environment, CountsAGbkValueInBytes) {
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

// A setting made outside the program reaches it as the ANSI text of names
// (AnsiCodePage.h), and one the program makes leaves it as the system keeps
// it, whatever GBK holds.
TEST_F(Environment, CrossesToTheSystemsOwnFormExactly) {
  SetNativeEnvironment(kVariable, std::filesystem::path(u8"密码"));
  char buffer[16];
  ASSERT_EQ(win::GetEnvironmentVariableA(kVariable, buffer, sizeof buffer), 4u);
  EXPECT_EQ(std::string(buffer), kPasswordGbk);

  const std::filesystem::path beyondGbk(u8"Jörg 游戏 🎮");
  SetNativeEnvironment(kVariable, beyondGbk);
  const std::string ansi = win::FileSystemToAnsi(beyondGbk);
  std::vector<char> value(win::GetEnvironmentVariableA(kVariable, nullptr, 0));
  ASSERT_EQ(win::GetEnvironmentVariableA(kVariable, value.data(), static_cast<win::DWORD>(value.size())), ansi.size());
  EXPECT_EQ(std::string(value.data()), ansi);

  ASSERT_TRUE(win::SetEnvironmentVariableA(kVariable, (kGameGbk + ansi).c_str()));
  EXPECT_EQ(NativeEnvironment(kVariable), std::filesystem::path(u8"游戏Jörg 游戏 🎮"));
}

}  // namespace
