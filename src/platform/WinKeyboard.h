// Keyboard input of Windows (user32): keybd_event.
#pragma once

#ifdef _WIN32
#include "platform/win32/WinKeyboard.h"
#else
#include "platform/linux/WinKeyboard.h"
#endif
