// The process's environment variables (kernel32) on POSIX.
//
// Reproduces: GetEnvironmentVariableA and SetEnvironmentVariableA, whose
// values are in the ANSI code page (GBK): Linux's environment is bytes,
// mostly UTF-8, as its file names are, and is converted at the same boundary
// and by the same rules (AnsiCodePage.h), so a setting with Chinese
// characters reaches the program as the GBK text a Chinese Windows would
// give it, and any other setting as GBK with escapes.
// Cannot: Windows' hidden per-drive variables ("=C:") have no counterpart.
#pragma once

#include "platform/WinTypes.h"

namespace win {

// The value's length without the terminator; when nSize is too small, the
// size needed with it. 0 with ERROR_ENVVAR_NOT_FOUND when it is not set.
DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize);
// lpValue nullptr removes the variable.
BOOL SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue);

}  // namespace win
