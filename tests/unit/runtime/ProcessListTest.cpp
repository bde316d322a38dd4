// The process list taken from the real process snapshot.
#include "platform/PathSeparator.h"
#include "platform/WinFile.h"
#include "platform/WinModule.h"
#include "platform/WinProcess.h"
#include "runtime/ProcessList.h"

#include "tests/support/Wine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ProcessList, ListsEveryProcessInSnapshotOrderWithItsExecutableName) {
  const ProcessList list = TakeProcessList();
  ASSERT_FALSE(list.empty());
#ifndef _WIN32
  // The stand-in's snapshot order; Windows' (and Wine's, which reuses the
  // ids of ended processes) follows no id.
  EXPECT_TRUE(
      std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.processId < b.processId; }));
#endif

  const auto self = std::find_if(list.begin(), list.end(), [](const ProcessEntry& entry) {
    return entry.processId == win::GetCurrentProcessId();
  });
  ASSERT_NE(self, list.end());
  char path[MAX_PATH] = {};
  win::GetModuleFileNameA(nullptr, path, MAX_PATH);
  const Text ownPath = path;
  EXPECT_EQ(self->exeFile, ownPath.substr(ownPath.rfind(win::PATH_SEPARATOR) + 1));
  EXPECT_GE(self->threadCount, 1u);
}

// Process32First with an entry one byte short; gives its last error.
win::DWORD RefusalOfAShortEntry() {
  const win::HANDLE snapshot = win::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  EXPECT_NE(snapshot, INVALID_HANDLE_VALUE);
  win::PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry - 1;
  EXPECT_EQ(win::Process32First(snapshot, &entry), FALSE);
  const win::DWORD error = win::GetLastError();
  EXPECT_NE(win::CloseHandle(snapshot), FALSE);
  return error;
}

TEST(ProcessSnapshot, RefusesAnEntryOfTheWrongSize) { RefusalOfAShortEntry(); }

TEST(ProcessSnapshot, RefusesAnEntryOfTheWrongSizeWithBadLength) {
  SKIP_WHERE_WINE_DIFFERS("8.0 gives ERROR_INSUFFICIENT_BUFFER (122)");
  EXPECT_EQ(RefusalOfAShortEntry(), ERROR_BAD_LENGTH);
}

TEST(OpenProcess, FailsForAProcessThatDoesNotExist) {
  EXPECT_EQ(win::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, 0x7FFFFFF0), nullptr);
  EXPECT_EQ(win::GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
