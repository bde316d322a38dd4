// The current process's memory figures, as the read probe reports them.
#include "platform/WinProcessMemory.h"
#include "platform/WinTypes.h"
#include "tests/support/Wine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Asks for the current process's counters, failing the test on a refusal but still returning the
// zero-filled struct, so later checks compare against zeros.
win::PROCESS_MEMORY_COUNTERS Figures() {
  win::PROCESS_MEMORY_COUNTERS counters{};
  EXPECT_TRUE(win::GetProcessMemoryInfo(win::GetCurrentProcess(), &counters, sizeof counters));
  return counters;
}

// 64 shifted left by 20 is 64 MiB, large enough to stand out against the program's own resident
// memory.
constexpr std::size_t kTouched = 64u << 20;

// Every page of the block becomes resident.
std::unique_ptr<char[]> TouchedBlock() {
  auto block = std::make_unique<char[]>(kTouched);
  // Writing every byte backs each page; allocating alone need not make the pages resident.
  std::memset(block.get(), 1, kTouched);
  return block;
}

TEST(ProcessMemory, PeakFollowsMemoryTouched) {
  const win::PROCESS_MEMORY_COUNTERS before = Figures();
  EXPECT_EQ(before.cb, sizeof before);
  EXPECT_GT(before.WorkingSetSize, 0u);
  EXPECT_GE(before.PeakWorkingSetSize, before.WorkingSetSize);

  const auto block = TouchedBlock();
  // Allows a tenth of slack: the peak must rise by at least 9/10 of the block, about 57.6 MiB,
  // above the working set measured before.
  EXPECT_GE(Figures().PeakWorkingSetSize, before.WorkingSetSize + kTouched * 9 / 10);
}

TEST(ProcessMemory, PeakNeverFallsAndFaultsAreCounted) {
  SKIP_WHERE_WINE_DIFFERS("8.0 counts no page faults, and its peak follows Linux's late-settled counters");
  const win::PROCESS_MEMORY_COUNTERS before = Figures();
  auto block = TouchedBlock();
  const win::PROCESS_MEMORY_COUNTERS during = Figures();
  EXPECT_GT(during.PageFaultCount, before.PageFaultCount);
  // Freeing the block may shrink the working set, but the peak must stay at least where it was
  // while the block was held.
  block.reset();
  EXPECT_GE(Figures().PeakWorkingSetSize, during.PeakWorkingSetSize);
}

TEST(ProcessMemory, RefusesAnotherProcessHandle) {
  win::PROCESS_MEMORY_COUNTERS counters{};
  // A null handle is not the current process's, so the probe refuses it with ERROR_INVALID_HANDLE.
  EXPECT_FALSE(win::GetProcessMemoryInfo(nullptr, &counters, sizeof counters));
  EXPECT_EQ(win::GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
