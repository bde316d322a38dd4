// Windows' own base types and error numbers, re-exported into namespace win
// so the program calls the same names on both platforms. Constants stay the
// macros <windows.h> makes them.
#pragma once

#include "platform/win32/WindowsApi.h"

namespace win {

using ::BOOL;
using ::BYTE;
using ::DWORD;
using ::HANDLE;
using ::HMODULE;
using ::HWND;
using ::LONG;
using ::LPCSTR;
using ::LPCVOID;
using ::LPDWORD;
using ::LPSTR;
using ::LPVOID;
using ::PLONG;
using ::UINT;
using ::ULONG_PTR;
using ::WORD;

using ::GetLastError;
using ::SetLastError;

}  // namespace win
