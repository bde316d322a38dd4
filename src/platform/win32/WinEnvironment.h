// Windows' environment variables (kernel32), re-exported into namespace win.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win {

using ::GetEnvironmentVariableA;
using ::SetEnvironmentVariableA;

}  // namespace win
