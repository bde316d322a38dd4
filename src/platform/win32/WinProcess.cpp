/*
 * Reads Toolhelp process entries, module paths and the system directory through the wide functions
 * and converts the names to ANSI. CopyEntry serves both Process32First and Process32Next by taking
 * the wide walk function as a parameter.
 */
#include "platform/WinProcess.h"

#include "platform/AnsiBuffer.h"
#include "platform/AnsiCodePage.h"
#include "platform/win32/WideNames.h"

namespace win {

namespace {

template <typename Walk>
BOOL CopyEntry(HANDLE hSnapshot, LPPROCESSENTRY32 lppe, Walk walk) {
  // The caller's dwSize is checked before any walk, so a structure that is too small fails without
  // advancing the snapshot.
  if (lppe == nullptr || lppe->dwSize < sizeof(PROCESSENTRY32)) {
    SetLastError(ERROR_BAD_LENGTH);
    return FALSE;
  }
  PROCESSENTRY32W wide{};
  wide.dwSize = sizeof wide;
  if (!walk(hSnapshot, &wide)) return FALSE;
  lppe->cntUsage = wide.cntUsage;
  lppe->th32ProcessID = wide.th32ProcessID;
  lppe->th32DefaultHeapID = wide.th32DefaultHeapID;
  lppe->th32ModuleID = wide.th32ModuleID;
  lppe->cntThreads = wide.cntThreads;
  lppe->th32ParentProcessID = wide.th32ParentProcessID;
  lppe->pcPriClassBase = wide.pcPriClassBase;
  lppe->dwFlags = wide.dwFlags;
  // Only szExeFile needs converting; the numeric fields are copied as they are, and the name is
  // cut to the fixed array.
  CopyCutToFit(FileSystemToAnsi(wide.szExeFile), lppe->szExeFile, sizeof lppe->szExeFile);
  return TRUE;
}

}  // namespace

BOOL Process32First(HANDLE hSnapshot, LPPROCESSENTRY32 lppe) { return CopyEntry(hSnapshot, lppe, ::Process32FirstW); }

BOOL Process32Next(HANDLE hSnapshot, LPPROCESSENTRY32 lppe) { return CopyEntry(hSnapshot, lppe, ::Process32NextW); }

DWORD GetModuleFileNameExA(HANDLE hProcess, HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  // Checked up front because a zero-sized buffer cannot hold even the terminator of the cut copy.
  if (lpFilename == nullptr || nSize == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::optional<std::wstring> path = WideTextCutToBuffer(
      [&](LPWSTR buffer, DWORD size) { return ::GetModuleFileNameExW(hProcess, hModule, buffer, size); });
  if (!path) return 0;
  return CopyCutToFit(FileSystemToAnsi(*path), lpFilename, nSize);
}

UINT GetSystemDirectoryA(LPSTR lpBuffer, UINT uSize) {
  const std::optional<std::wstring> directory =
      WideTextOfNeededSize([](LPWSTR buffer, DWORD size) { return ::GetSystemDirectoryW(buffer, size); });
  if (!directory) return 0;
  return CopyWholeOrSizeNeeded(FileSystemToAnsi(*directory), lpBuffer, uSize);
}

}  // namespace win
