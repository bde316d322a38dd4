// Windows' window and thread services (user32, kernel32), re-exported into
// namespace win.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win {

using ::AttachThreadInput;
using ::FindWindowExA;
using ::GetCurrentThreadId;
using ::GetWindowThreadProcessId;
using ::SetActiveWindow;
using ::SetForegroundWindow;

}  // namespace win
