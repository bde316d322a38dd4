// The running module's path and the current directory.
//
// Reproduces: GetModuleFileNameA for the calling process's own executable
// (hModule 0), cut to the buffer as Windows does, and SetCurrentDirectoryA.
// Not reproduced: module handles other than 0 (there are no DLL handles
// here); they fail with ERROR_INVALID_HANDLE.
#pragma once

#include "platform/WinTypes.h"

#include <climits>

inline constexpr win::DWORD MAX_PATH = 260;

namespace win {

// The longest path the file system here takes, terminator included: a
// buffer of MAX_PATH would cut a longer one, where Windows' file system
// itself stops at MAX_PATH.
inline constexpr DWORD MAX_FILE_SYSTEM_PATH = PATH_MAX;

// Writes the path as zero-terminated text, cut to nSize - 1 bytes, and
// returns its length; 0 on failure.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
BOOL SetCurrentDirectoryA(LPCSTR lpPathName);

}  // namespace win
