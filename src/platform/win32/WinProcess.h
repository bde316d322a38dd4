// Windows' process services (kernel32's Toolhelp, psapi) in namespace win:
// the real ones, except that the functions giving a name (the snapshot's
// szExeFile, a module's path, the system directory) read the wide ("W")
// function and convert with code page 936 and the escapes of
// AnsiCodePage.h, with Windows' own signatures, cuts and results.
#pragma once

#include "platform/win32/WinTypes.h"

#include <psapi.h>
#include <tlhelp32.h>

namespace win {

using ::LPPROCESSENTRY32;
using ::PROCESSENTRY32;

using ::CreateToolhelp32Snapshot;
using ::GetCurrentProcessId;
using ::OpenProcess;

// FALSE with ERROR_BAD_LENGTH when lppe->dwSize is smaller than the
// structure; szExeFile is cut to MAX_PATH - 1 bytes.
BOOL Process32First(HANDLE hSnapshot, LPPROCESSENTRY32 lppe);
BOOL Process32Next(HANDLE hSnapshot, LPPROCESSENTRY32 lppe);

// The main module's path cut to nSize - 1 bytes and terminated; returns the
// bytes kept, 0 on failure.
DWORD GetModuleFileNameExA(HANDLE hProcess, HMODULE hModule, LPSTR lpFilename, DWORD nSize);

// The length without the terminator; when uSize is too small, the size
// needed with it and nothing written.
UINT GetSystemDirectoryA(LPSTR lpBuffer, UINT uSize);

}  // namespace win
