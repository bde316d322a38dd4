// Process services of Windows (kernel32, psapi) on Linux's /proc.
//
// Reproduces: the Toolhelp process snapshot (CreateToolhelp32Snapshot with
// TH32CS_SNAPPROCESS, Process32First, Process32Next) listing every process of
// /proc in ascending id, szExeFile being the last component of its
// /proc/<pid>/exe link, else its comm; OpenProcess and GetModuleFileNameExA
// for the main module's full path, failing with Windows' error numbers when
// the process does not exist or may not be inspected. A program run by Wine
// is listed under its Windows image name and its main module is its image
// file, as Windows would show it (WineProcess.h). GetSystemDirectoryA;
// GetCurrentProcessId. Snapshot and process handles are closed with
// CloseHandle.
// Cannot: Linux has no system folder in Windows' sense; GetSystemDirectoryA
// gives the fixed folder of the system's libraries, kSystemDirectory. A
// process handle holds the process id, not the process, so an id reused
// after the process ended names the new process. pcPriClassBase is always
// the normal class (8) and th32ModuleID 0, as on Windows since XP.
#pragma once

#include "platform/WinModule.h"
#include "platform/WinTypes.h"

inline constexpr win::DWORD TH32CS_SNAPPROCESS = 0x2;
inline constexpr win::DWORD PROCESS_QUERY_INFORMATION = 0x400;
inline constexpr win::DWORD PROCESS_VM_READ = 0x10;

namespace win {

inline constexpr const char* kSystemDirectory = "/usr/lib";

struct PROCESSENTRY32 {
  DWORD dwSize;
  DWORD cntUsage;
  DWORD th32ProcessID;
  ULONG_PTR th32DefaultHeapID;
  DWORD th32ModuleID;
  DWORD cntThreads;
  DWORD th32ParentProcessID;
  LONG pcPriClassBase;
  DWORD dwFlags;
  char szExeFile[MAX_PATH];
};
using LPPROCESSENTRY32 = PROCESSENTRY32*;

// INVALID_HANDLE_VALUE when the flags ask for anything but processes or
// /proc cannot be read.
HANDLE CreateToolhelp32Snapshot(DWORD dwFlags, DWORD th32ProcessID);
// FALSE with ERROR_BAD_LENGTH when lppe->dwSize is smaller than the
// structure, ERROR_NO_MORE_FILES after the last process.
BOOL Process32First(HANDLE hSnapshot, LPPROCESSENTRY32 lppe);
BOOL Process32Next(HANDLE hSnapshot, LPPROCESSENTRY32 lppe);

// 0 with ERROR_INVALID_PARAMETER when no such process exists, with
// ERROR_ACCESS_DENIED when its executable may not be read.
HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwProcessId);
// The main module's path (hModule 0 only), cut to nSize - 1 bytes and
// terminated; returns its length, 0 on failure (ERROR_PARTIAL_COPY when the
// process has ended and left no executable behind).
DWORD GetModuleFileNameExA(HANDLE hProcess, HMODULE hModule, LPSTR lpFilename, DWORD nSize);

// Copies kSystemDirectory; returns its length, or the size needed (with the
// terminator) when uSize is too small.
UINT GetSystemDirectoryA(LPSTR lpBuffer, UINT uSize);

DWORD GetCurrentProcessId();

}  // namespace win
