// Windows' file services (kernel32), re-exported into namespace win.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win {

using ::BY_HANDLE_FILE_INFORMATION;
using ::FILETIME;
using ::OVERLAPPED;
using ::SECURITY_ATTRIBUTES;

using ::CloseHandle;
using ::CreateFileA;
using ::DeleteFileA;
using ::FlushFileBuffers;
using ::GetFileInformationByHandle;
using ::GetFileSize;
using ::GetFileType;
using ::GetFullPathNameA;
using ::LockFile;
using ::MoveFileExA;
using ::ReadFile;
using ::SetEndOfFile;
using ::SetFilePointer;
using ::UnlockFile;
using ::WriteFile;

using ::GetTickCount;
using ::Sleep;

}  // namespace win
