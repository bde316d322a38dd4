// keybd_event on XTest; what it reproduces and cannot: WinKeyboard.h.
#include "platform/WinKeyboard.h"

#include "platform/linux/X11Connection.h"
#include "platform/linux/X11Keys.h"

#include <X11/keysym.h>

#include <iterator>
#include <string_view>

namespace win {

namespace {

constexpr char kKeyLeftOfOne[] = "TLDE";

KeyCode KeycodeOfVirtualKey(Display* display, BYTE virtualKey) {
  switch (virtualKey) {
    case VK_OEM_3: {
      const KeyCode keycode = x11::KeycodeOfKeyName(display, kKeyLeftOfOne);
      return keycode != 0 ? keycode : XKeysymToKeycode(display, XK_grave);
    }
    case VK_RETURN: return XKeysymToKeycode(display, XK_Return);
    case VK_SHIFT: return XKeysymToKeycode(display, XK_Shift_L);
    default:
      // Windows' virtual keys of letters and digits are their ASCII codes.
      if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
        return XKeysymToKeycode(display, virtualKey);
      }
      return 0;
  }
}

// Scan codes (set 1) of a US keyboard's letter rows, from Q, A and Z.
constexpr char kLetterRows[][11] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr UINT kLetterRowStarts[] = {0x10, 0x1E, 0x2C};

UINT ScanCodeOfVirtualKey(UINT virtualKey) {
  switch (virtualKey) {
    case VK_OEM_3: return 0x29;
    case VK_RETURN: return 0x1C;
    case VK_SHIFT: return 0x2A;
    case '0': return 0x0B;
    default: break;
  }
  if (virtualKey >= '1' && virtualKey <= '9') return 0x02 + (virtualKey - '1');
  for (std::size_t row = 0; row < std::size(kLetterRows); ++row) {
    const std::string_view letters = kLetterRows[row];
    const std::size_t column = letters.find(static_cast<char>(virtualKey));
    if (virtualKey >= 'A' && virtualKey <= 'Z' && column != std::string_view::npos) {
      return kLetterRowStarts[row] + static_cast<UINT>(column);
    }
  }
  return 0;
}

}  // namespace

UINT MapVirtualKeyA(UINT uCode, UINT uMapType) { return uMapType == MAPVK_VK_TO_VSC ? ScanCodeOfVirtualKey(uCode) : 0; }

void keybd_event(BYTE bVk, BYTE, DWORD dwFlags, ULONG_PTR) {
  Display* display = x11::SharedDisplay();
  if (display == nullptr || !x11::HasXTest(display)) return;
  const KeyCode keycode = KeycodeOfVirtualKey(display, bVk);
  if (keycode != 0) x11::FakeKey(display, keycode, (dwFlags & KEYEVENTF_KEYUP) == 0);
}

}  // namespace win
