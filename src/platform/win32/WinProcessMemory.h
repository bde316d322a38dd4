// psapi's process memory figures, re-exported into namespace win.
#pragma once

#include "platform/win32/WinTypes.h"

#include <psapi.h>

namespace win {

using ::PPROCESS_MEMORY_COUNTERS;
using ::PROCESS_MEMORY_COUNTERS;

using ::GetCurrentProcess;
using ::GetProcessMemoryInfo;

}  // namespace win
