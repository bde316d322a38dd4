// The separator between a folder and a name in the paths the program builds:
// '\' on Windows, '/' here.
#pragma once

#ifdef _WIN32
#include "platform/win32/PathSeparator.h"
#else
#include "platform/linux/PathSeparator.h"
#endif
