// The running module's path and the current directory (kernel32).
#pragma once

#ifdef _WIN32
#include "platform/win32/WinModule.h"
#else
#include "platform/linux/WinModule.h"
#endif
