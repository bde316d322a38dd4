// File services of Windows (kernel32) for the record-database engine and the
// runtime's file writing, implemented on POSIX.
//
// Reproduces: CreateFileA with OPEN_EXISTING, CREATE_NEW, CREATE_ALWAYS and
// OPEN_ALWAYS, read/write access, FILE_FLAG_OPEN_REPARSE_POINT as far as
// Linux can, the share modes as far as byte-range locks can show them (see
// WinFile.cpp), ReadFile/WriteFile at the handle's file pointer,
// SetFilePointer, SetEndOfFile, GetFileSize, FlushFileBuffers, GetFileType,
// GetFileInformationByHandle, LockFile/UnlockFile as open-file-description
// locks (two handles conflict even inside one process, as on Windows),
// CloseHandle, MoveFileExA, DeleteFileA, GetFullPathNameA, GetTickCount,
// Sleep, and GetLastError with Windows' error numbers.
#pragma once

#include "platform/WinTypes.h"

inline constexpr win::DWORD GENERIC_READ = 0x80000000;
inline constexpr win::DWORD GENERIC_WRITE = 0x40000000;
// Accepted and granted always: a handle's attributes can always be read here.
inline constexpr win::DWORD FILE_READ_ATTRIBUTES = 0x80;

inline constexpr win::DWORD FILE_SHARE_READ = 0x1;
inline constexpr win::DWORD FILE_SHARE_WRITE = 0x2;
inline constexpr win::DWORD FILE_SHARE_DELETE = 0x4;

inline constexpr win::DWORD CREATE_NEW = 1;
inline constexpr win::DWORD CREATE_ALWAYS = 2;
inline constexpr win::DWORD OPEN_EXISTING = 3;
inline constexpr win::DWORD OPEN_ALWAYS = 4;

inline constexpr win::DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr win::DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr win::DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr win::DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x400;
inline constexpr win::DWORD FILE_FLAG_OPEN_REPARSE_POINT = 0x00200000;

inline constexpr win::DWORD FILE_TYPE_UNKNOWN = 0;
inline constexpr win::DWORD FILE_TYPE_DISK = 1;
inline constexpr win::DWORD FILE_TYPE_CHAR = 2;
inline constexpr win::DWORD FILE_TYPE_PIPE = 3;

inline constexpr win::DWORD FILE_BEGIN = 0;
inline constexpr win::DWORD FILE_CURRENT = 1;
inline constexpr win::DWORD FILE_END = 2;
inline constexpr win::DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;
inline constexpr win::DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;

inline constexpr win::DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr win::DWORD MOVEFILE_WRITE_THROUGH = 0x8;

// UnlockFile of a range that this handle does not hold.
inline constexpr win::DWORD ERROR_NOT_LOCKED = 158;
// An open that met a symbolic link it was told not to follow.
inline constexpr win::DWORD ERROR_STOPPED_ON_SYMLINK = 681;

namespace win {

struct SECURITY_ATTRIBUTES;
struct OVERLAPPED;

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

struct BY_HANDLE_FILE_INFORMATION {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD dwVolumeSerialNumber;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD nNumberOfLinks;
  DWORD nFileIndexHigh;
  DWORD nFileIndexLow;
};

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
DWORD GetFileType(HANDLE hFile);
BOOL GetFileInformationByHandle(HANDLE hFile, BY_HANDLE_FILE_INFORMATION* lpFileInformation);
BOOL LockFile(HANDLE hFile, DWORD dwFileOffsetLow, DWORD dwFileOffsetHigh, DWORD nNumberOfBytesToLockLow,
              DWORD nNumberOfBytesToLockHigh);
BOOL UnlockFile(HANDLE hFile, DWORD dwFileOffsetLow, DWORD dwFileOffsetHigh, DWORD nNumberOfBytesToUnlockLow,
                DWORD nNumberOfBytesToUnlockHigh);
BOOL FlushFileBuffers(HANDLE hFile);
BOOL CloseHandle(HANDLE hObject);
BOOL MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags);
BOOL DeleteFileA(LPCSTR lpFileName);
DWORD GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart);

DWORD GetTickCount();
void Sleep(DWORD dwMilliseconds);

}  // namespace win
