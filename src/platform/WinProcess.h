// Process services of Windows (kernel32's Toolhelp, psapi): the process
// snapshot and a process's image path.
#pragma once

#ifdef _WIN32
#include "platform/win32/WinProcess.h"
#else
#include "platform/linux/WinProcess.h"
#endif
