// The running module's path and the current directory.
//
// Reproduces: GetModuleFileNameA for the calling process's own executable
// (hModule 0), cut to the buffer as Windows does, and SetCurrentDirectoryA,
// both with names converted as every name is (AnsiCodePage.h).
// Not reproduced: module handles other than 0 (there are no DLL handles
// here); they fail with ERROR_INVALID_HANDLE.
#pragma once

#include "platform/WinTypes.h"

inline constexpr win::DWORD MAX_PATH = 260;

namespace win {

// Writes the path as zero-terminated text and returns its length; 0 on
// failure. A path longer than nSize - 1 bytes is cut to them, and the call
// returns nSize with ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
BOOL SetCurrentDirectoryA(LPCSTR lpPathName);

}  // namespace win
