// errno sorted into Windows error numbers, for the stand-ins of this folder.
//
// Reproduces: the Windows error numbers that the same failures give there
// (file or path not found, too many open files, access denied, lock
// violation, disk full, ...). Not reproduced: the rarer numbers; an errno of
// no listed kind becomes ERROR_INVALID_FUNCTION.
#pragma once

#include "platform/WinTypes.h"

namespace win {

// An errno of a call that named a path; path tells a missing file (its folder
// exists) from a missing folder.
DWORD WinErrorOfPathErrno(int error, const char* path);
// An errno of a call on an open file; lock refusals become ERROR_LOCK_VIOLATION.
DWORD WinErrorOfFileErrno(int error);

}  // namespace win
