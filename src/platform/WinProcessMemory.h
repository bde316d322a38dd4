// The current process's memory figures (psapi's GetProcessMemoryInfo).
#pragma once

#ifdef _WIN32
#include "platform/win32/WinProcessMemory.h"
#else
#include "platform/linux/WinProcessMemory.h"
#endif
