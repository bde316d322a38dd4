// Windows' environment variables (kernel32) in namespace win, with Windows'
// own signatures and results; names and values are converted with code page
// 936 and the escapes of AnsiCodePage.h through the wide ("W") functions.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win {

// The value's length without the terminator; when nSize is too small, the
// size needed with it. 0 with ERROR_ENVVAR_NOT_FOUND when it is not set.
DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize);
// lpValue nullptr removes the variable.
BOOL SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue);

}  // namespace win
