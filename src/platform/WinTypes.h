// Windows base types and constants used by the services in this folder.
//
// The program above this folder calls Windows services by their own names,
// signatures and error numbers, in namespace win: the real ones on Windows
// (win32/), stand-ins on X11, /proc and POSIX here (linux/).
#pragma once

#ifdef _WIN32
#include "platform/win32/WinTypes.h"
#else
#include "platform/linux/WinTypes.h"
#endif
