#include "platform/WinProcessMemory.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <string>

namespace win {
namespace {

const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

// The "Name:   123 kB" lines of /proc/self/status, in bytes; 0 for a line
// that is missing.
struct StatusFigures {
  SIZE_T peakResident = 0, resident = 0, virtualSize = 0, peakVirtual = 0;
};

StatusFigures ReadStatus() {
  StatusFigures figures;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    std::istringstream fields(line);
    std::string name;
    SIZE_T kib = 0;
    if (!(fields >> name >> kib)) continue;
    if (name == "VmHWM:") figures.peakResident = kib * 1024;
    if (name == "VmRSS:") figures.resident = kib * 1024;
    if (name == "VmSize:") figures.virtualSize = kib * 1024;
    if (name == "VmPeak:") figures.peakVirtual = kib * 1024;
  }
  return figures;
}

// Minor plus major faults: fields 10 and 12 of /proc/self/stat, counted
// after the command name's closing parenthesis (the name may hold blanks).
DWORD PageFaults() {
  std::ifstream file("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  unsigned long long minor = 0, major = 0;
  for (int number = 3; fields >> field && number <= 12; ++number) {
    if (number == 10) minor = std::stoull(field);
    if (number == 12) major = std::stoull(field);
  }
  return static_cast<DWORD>(minor + major);
}

}  // namespace

HANDLE GetCurrentProcess() { return kCurrentProcess; }

BOOL GetProcessMemoryInfo(HANDLE Process, PPROCESS_MEMORY_COUNTERS ppsmemCounters, DWORD cb) {
  if (Process != kCurrentProcess) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (ppsmemCounters == nullptr || cb < sizeof(PROCESS_MEMORY_COUNTERS)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  const StatusFigures status = ReadStatus();
  *ppsmemCounters = PROCESS_MEMORY_COUNTERS{};
  ppsmemCounters->cb = sizeof(PROCESS_MEMORY_COUNTERS);
  ppsmemCounters->PageFaultCount = PageFaults();
  // Linux settles its resident counters a few pages at a time, so a peak
  // read now may lie below one read before; a peak never falls.
  static std::atomic<SIZE_T> highestPeak{0};
  SIZE_T peak = std::max(status.peakResident, status.resident);
  peak = std::max(peak, highestPeak.load());
  highestPeak = peak;
  ppsmemCounters->PeakWorkingSetSize = peak;
  ppsmemCounters->WorkingSetSize = status.resident;
  ppsmemCounters->PagefileUsage = status.virtualSize;
  ppsmemCounters->PeakPagefileUsage = status.peakVirtual;
  return TRUE;
}

}  // namespace win
