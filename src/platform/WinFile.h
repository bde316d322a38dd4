// File services of Windows (kernel32) for the record-database engine and
// the runtime's file writing.
#pragma once

#ifdef _WIN32
#include "platform/win32/WinFile.h"
#else
#include "platform/linux/WinFile.h"
#endif
