// Windows base types and constants used by the services in this folder.
//
// The program above this folder calls Windows services by their own names,
// signatures and error numbers, in namespace win. On Windows this header and
// its siblings re-export <windows.h> (platform/win32/); here they are
// implemented on X11, /proc and POSIX.
//
// Constants are global and unqualified, as on Windows, where <windows.h>
// makes them macros: the same spelling compiles against both.
#pragma once

#include <cstdint>

namespace win {

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using ULONG_PTR = std::uintptr_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;
using LPDWORD = DWORD*;
using PLONG = LONG*;

// Handles are opaque pointers as on Windows. A window handle carries the X11
// window id; a file or process handle points to an object of this folder.
using HANDLE = void*;
using HWND = struct HWND__*;
using HMODULE = struct HMODULE__*;

DWORD GetLastError();
void SetLastError(DWORD error);

}  // namespace win

inline constexpr win::BOOL TRUE = 1;
inline constexpr win::BOOL FALSE = 0;
inline const win::HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<win::HANDLE>(static_cast<std::intptr_t>(-1));

// Error numbers (winerror.h) that the stand-ins report through GetLastError.
inline constexpr win::DWORD ERROR_SUCCESS = 0;
inline constexpr win::DWORD ERROR_INVALID_FUNCTION = 1;
inline constexpr win::DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr win::DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr win::DWORD ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr win::DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr win::DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr win::DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr win::DWORD ERROR_CURRENT_DIRECTORY = 16;
inline constexpr win::DWORD ERROR_NO_MORE_FILES = 18;
inline constexpr win::DWORD ERROR_WRITE_PROTECT = 19;
inline constexpr win::DWORD ERROR_BAD_LENGTH = 24;
inline constexpr win::DWORD ERROR_SEEK = 25;
inline constexpr win::DWORD ERROR_WRITE_FAULT = 29;
inline constexpr win::DWORD ERROR_READ_FAULT = 30;
inline constexpr win::DWORD ERROR_GEN_FAILURE = 31;
inline constexpr win::DWORD ERROR_SHARING_VIOLATION = 32;
inline constexpr win::DWORD ERROR_LOCK_VIOLATION = 33;
inline constexpr win::DWORD ERROR_HANDLE_EOF = 38;
inline constexpr win::DWORD ERROR_HANDLE_DISK_FULL = 39;
inline constexpr win::DWORD ERROR_NOT_SUPPORTED = 50;
inline constexpr win::DWORD ERROR_FILE_EXISTS = 80;
inline constexpr win::DWORD ERROR_CANNOT_MAKE = 82;
inline constexpr win::DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr win::DWORD ERROR_DISK_FULL = 112;
inline constexpr win::DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr win::DWORD ERROR_INVALID_NAME = 123;
inline constexpr win::DWORD ERROR_NEGATIVE_SEEK = 131;
inline constexpr win::DWORD ERROR_DIR_NOT_EMPTY = 145;
inline constexpr win::DWORD ERROR_ALREADY_EXISTS = 183;
inline constexpr win::DWORD ERROR_ENVVAR_NOT_FOUND = 203;
inline constexpr win::DWORD ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr win::DWORD ERROR_PARTIAL_COPY = 299;
inline constexpr win::DWORD ERROR_IO_DEVICE = 1117;

// Message box flags (winuser.h), which the runtime's boxes take as Windows'.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_ICONHAND = 0x10;  // the error (stop) icon
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;
inline constexpr unsigned MB_TASKMODAL = 0x2000;
