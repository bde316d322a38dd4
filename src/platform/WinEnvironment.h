// The process's environment variables (kernel32).
#pragma once

#ifdef _WIN32
#include "platform/win32/WinEnvironment.h"
#else
#include "platform/linux/WinEnvironment.h"
#endif
