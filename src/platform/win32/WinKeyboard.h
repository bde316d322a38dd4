// Windows' keyboard input (user32), re-exported into namespace win.
#pragma once

#include "platform/win32/WinTypes.h"

namespace win {

using ::keybd_event;
using ::MapVirtualKeyA;

}  // namespace win
