// Windows' file services (kernel32) in namespace win: the real ones, except
// that the functions taking a name convert it with code page 936 and the
// escapes of AnsiCodePage.h and call the wide ("W") function, so that every
// name reaches the file system whatever the system's ANSI code page; file
// paths of any length are taken (WideNames.h). Their signatures, results
// and error numbers are Windows' own; a name that converts to none fails
// with ERROR_INVALID_NAME.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win {

using ::BY_HANDLE_FILE_INFORMATION;
using ::FILETIME;
using ::OVERLAPPED;
using ::SECURITY_ATTRIBUTES;

using ::CloseHandle;
using ::FlushFileBuffers;
using ::GetFileInformationByHandle;
using ::GetFileSize;
using ::GetFileType;
using ::LockFile;
using ::ReadFile;
using ::SetEndOfFile;
using ::SetFilePointer;
using ::UnlockFile;
using ::WriteFile;

using ::GetTickCount;
using ::Sleep;

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   SECURITY_ATTRIBUTES* lpSecurityAttributes, DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                   HANDLE hTemplateFile);
DWORD GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart);
BOOL MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags);
BOOL DeleteFileA(LPCSTR lpFileName);

}  // namespace win
