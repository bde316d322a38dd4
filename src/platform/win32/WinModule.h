// The running module's path and the current directory (kernel32),
// re-exported into namespace win.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win {

// The "A" functions stop at MAX_PATH, whatever the file system takes.
inline constexpr DWORD MAX_FILE_SYSTEM_PATH = MAX_PATH;

using ::GetModuleFileNameA;
using ::SetCurrentDirectoryA;

}  // namespace win
