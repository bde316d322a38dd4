// The running module's path and the current directory (kernel32) in
// namespace win: Windows' own signatures and results, the names converted
// with code page 936 and the escapes of AnsiCodePage.h through the wide
// ("W") functions.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win {

// The path cut to nSize - 1 bytes and terminated as Windows Vista and later
// cut it: the call then returns nSize with ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
BOOL SetCurrentDirectoryA(LPCSTR lpPathName);

}  // namespace win
