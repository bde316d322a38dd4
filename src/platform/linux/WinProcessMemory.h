// The current process's memory figures (psapi's GetProcessMemoryInfo) on
// Linux's /proc.
//
// Reproduces: GetCurrentProcess (the pseudo handle -1) and
// GetProcessMemoryInfo for that handle: PageFaultCount (minor and major
// faults), WorkingSetSize and PeakWorkingSetSize (resident and peak resident
// set; the peak never falls below one reported before, though Linux settles
// its counters a few pages late), PagefileUsage and PeakPagefileUsage
// (virtual size and its peak).
// Cannot: another process's figures (ERROR_INVALID_HANDLE); Linux keeps no
// paged and non-paged pools, so the four pool figures are 0.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>

namespace win {

using SIZE_T = std::size_t;

struct PROCESS_MEMORY_COUNTERS {
  DWORD cb;
  DWORD PageFaultCount;
  SIZE_T PeakWorkingSetSize;
  SIZE_T WorkingSetSize;
  SIZE_T QuotaPeakPagedPoolUsage;
  SIZE_T QuotaPagedPoolUsage;
  SIZE_T QuotaPeakNonPagedPoolUsage;
  SIZE_T QuotaNonPagedPoolUsage;
  SIZE_T PagefileUsage;
  SIZE_T PeakPagefileUsage;
};
using PPROCESS_MEMORY_COUNTERS = PROCESS_MEMORY_COUNTERS*;

HANDLE GetCurrentProcess();
// FALSE with ERROR_INSUFFICIENT_BUFFER when cb is smaller than the
// structure, ERROR_INVALID_HANDLE for any process but the current one.
BOOL GetProcessMemoryInfo(HANDLE Process, PPROCESS_MEMORY_COUNTERS ppsmemCounters, DWORD cb);

}  // namespace win
