// keybd_event on XTest; what it reproduces and cannot: WinKeyboard.h.
#include "platform/WinKeyboard.h"

#include "platform/X11Connection.h"
#include "platform/X11Keys.h"

#include <X11/keysym.h>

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

}  // namespace

void keybd_event(BYTE bVk, BYTE, DWORD dwFlags, ULONG_PTR) {
  Display* display = x11::SharedDisplay();
  if (display == nullptr || !x11::HasXTest(display)) return;
  const KeyCode keycode = KeycodeOfVirtualKey(display, bVk);
  if (keycode != 0) x11::FakeKey(display, keycode, (dwFlags & KEYEVENTF_KEYUP) == 0);
}

}  // namespace win
