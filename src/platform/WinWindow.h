// Window and thread services of Windows (user32, kernel32).
#pragma once

#ifdef _WIN32
#include "platform/win32/WinWindow.h"
#else
#include "platform/linux/WinWindow.h"
#endif
