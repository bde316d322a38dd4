// The running module's path through GetModuleFileNameA, cut as Windows cuts
// it when the buffer is too small.
#include "platform/WinModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ModuleFileName, IsCutToTheBufferTerminatedAndAnsweredWithTheBuffersSize) {
  std::vector<char> whole(4096);
  const win::DWORD length = win::GetModuleFileNameA(nullptr, whole.data(), static_cast<win::DWORD>(whole.size()));
  ASSERT_GT(length, 5u);
  ASSERT_LT(length, whole.size());
  EXPECT_EQ(win::GetLastError(), ERROR_SUCCESS);

  char cut[6] = "*****";
  EXPECT_EQ(win::GetModuleFileNameA(nullptr, cut, sizeof cut), sizeof cut);
  EXPECT_EQ(win::GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::string(cut), std::string(whole.data(), sizeof cut - 1));

  std::vector<char> exact(length + 1);
  EXPECT_EQ(win::GetModuleFileNameA(nullptr, exact.data(), length + 1), length);
  EXPECT_EQ(std::string(exact.data()), std::string(whole.data(), length));
}

}  // namespace
