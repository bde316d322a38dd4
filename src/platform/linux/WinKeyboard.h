// Keyboard input of Windows (user32) on X11 through the XTest extension.
//
// Reproduces: keybd_event as one press or release in the server's input
// stream, delivered to the window with the keyboard focus. VK_OEM_3, the
// console key, is the physical key left of "1" (XKB key TLDE), so it reaches
// the game whatever the keyboard layout; VK_RETURN is Return, VK_SHIFT the
// left Shift, and letters and digits are the keys of those characters.
// MapVirtualKeyA gives the scan codes (set 1) of a US keyboard for those
// keys, as Windows does with that layout.
// Cannot: scan codes and extra information have no XTest counterpart and are
// ignored by keybd_event; a virtual key without a key here sends nothing;
// without an X display or XTest nothing is sent. MapVirtualKeyA knows no
// other layout and maps virtual keys to scan codes only.
#pragma once

#include "platform/WinTypes.h"

inline constexpr win::BYTE VK_RETURN = 0x0D;
inline constexpr win::BYTE VK_SHIFT = 0x10;
inline constexpr win::BYTE VK_OEM_3 = 0xC0;

inline constexpr win::DWORD KEYEVENTF_KEYUP = 0x2;

inline constexpr win::UINT MAPVK_VK_TO_VSC = 0;

namespace win {

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR dwExtraInfo);

// The scan code of the virtual key (uMapType MAPVK_VK_TO_VSC), 0 for a key
// or map type without one.
UINT MapVirtualKeyA(UINT uCode, UINT uMapType);

}  // namespace win
