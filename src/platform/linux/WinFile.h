// File services of Windows (kernel32) for the record-database engine and the
// runtime's file writing, implemented on POSIX.
//
// Reproduces: CreateFileA with OPEN_EXISTING and CREATE_ALWAYS, read/write
// access, the share modes as far as byte-range locks can show them (see
// WinFile.cpp), ReadFile/WriteFile at the handle's file pointer,
// SetFilePointer, SetEndOfFile, GetFileSize, LockFile/UnlockFile as
// open-file-description locks (two handles conflict even inside one
// process, as on Windows), CloseHandle, GetFullPathNameA, GetTickCount,
// Sleep, and GetLastError with Windows' error numbers.
#pragma once

#include "platform/WinTypes.h"

inline constexpr win::DWORD GENERIC_READ = 0x80000000;
inline constexpr win::DWORD GENERIC_WRITE = 0x40000000;

inline constexpr win::DWORD FILE_SHARE_READ = 0x1;
inline constexpr win::DWORD FILE_SHARE_WRITE = 0x2;

inline constexpr win::DWORD CREATE_ALWAYS = 2;
inline constexpr win::DWORD OPEN_EXISTING = 3;

inline constexpr win::DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

inline constexpr win::DWORD FILE_BEGIN = 0;
inline constexpr win::DWORD FILE_CURRENT = 1;
inline constexpr win::DWORD FILE_END = 2;
inline constexpr win::DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;
inline constexpr win::DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;

// UnlockFile of a range that this handle does not hold.
inline constexpr win::DWORD ERROR_NOT_LOCKED = 158;

namespace win {

struct SECURITY_ATTRIBUTES;
struct OVERLAPPED;

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   SECURITY_ATTRIBUTES* lpSecurityAttributes, DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                   HANDLE hTemplateFile);
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              OVERLAPPED* lpOverlapped);
BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               OVERLAPPED* lpOverlapped);
DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh, DWORD dwMoveMethod);
BOOL SetEndOfFile(HANDLE hFile);
DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh);
BOOL LockFile(HANDLE hFile, DWORD dwFileOffsetLow, DWORD dwFileOffsetHigh, DWORD nNumberOfBytesToLockLow,
              DWORD nNumberOfBytesToLockHigh);
BOOL UnlockFile(HANDLE hFile, DWORD dwFileOffsetLow, DWORD dwFileOffsetHigh, DWORD nNumberOfBytesToUnlockLow,
                DWORD nNumberOfBytesToUnlockHigh);
BOOL CloseHandle(HANDLE hObject);
DWORD GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart);

DWORD GetTickCount();
void Sleep(DWORD dwMilliseconds);

}  // namespace win
