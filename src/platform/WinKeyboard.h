// Keyboard input of Windows (user32) on X11 through the XTest extension.
//
// Reproduces: keybd_event as one press or release in the server's input
// stream, delivered to the window with the keyboard focus. VK_OEM_3, the
// console key, is the physical key left of "1" (XKB key TLDE), so it reaches
// the game whatever the keyboard layout; VK_RETURN is Return, VK_SHIFT the
// left Shift, and letters and digits are the keys of those characters.
// Cannot: scan codes and extra information have no XTest counterpart and are
// ignored; a virtual key without a key here sends nothing; without an X
// display or XTest nothing is sent.
#pragma once

#ifdef _WIN32
#include "platform/win32/WinKeyboard.h"
#else

#include "platform/WinTypes.h"

inline constexpr win::BYTE VK_RETURN = 0x0D;
inline constexpr win::BYTE VK_SHIFT = 0x10;
inline constexpr win::BYTE VK_OEM_3 = 0xC0;

inline constexpr win::DWORD KEYEVENTF_KEYUP = 0x2;

namespace win {

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR dwExtraInfo);

}  // namespace win

#endif  // _WIN32
