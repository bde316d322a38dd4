// Windows' file services (kernel32), re-exported into namespace win.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win {

using ::OVERLAPPED;
using ::SECURITY_ATTRIBUTES;

using ::CloseHandle;
using ::CreateFileA;
using ::GetFileSize;
using ::GetFullPathNameA;
using ::LockFile;
using ::ReadFile;
using ::SetEndOfFile;
using ::SetFilePointer;
using ::UnlockFile;
using ::WriteFile;

using ::GetTickCount;
using ::Sleep;

}  // namespace win
