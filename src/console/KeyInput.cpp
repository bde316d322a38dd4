/*
 * Sends keystrokes to whichever window has the keyboard focus. Single key events go through
 * keybd_event. Text goes through the SendKeys method of a "wscript.shell" automation object.
 */
#include "console/KeyInput.h"

#include "platform/WinKeyboard.h"
#include "runtime/Automation.h"
#include "runtime/ScreenHooks.h"

namespace {

// The scan code and the extra information are both passed as 0, so only the virtual key and the up
// flag vary between calls.
void SendKeyEvent(int virtualKey, win::DWORD flags) {
  win::keybd_event(static_cast<win::BYTE>(virtualKey), 0, flags, 0);
}

}  // namespace

void PressKey(int virtualKey, int pressKind) {
  if (pressKind == kPressOnly) {
    SendKeyEvent(virtualKey, 0);
  } else if (pressKind == kReleaseOnly) {
    SendKeyEvent(virtualKey, win::KEYEVENTF_KEYUP);
  } else {
    SendKeyEvent(virtualKey, 0);
    ProcessEvents();
    SendKeyEvent(virtualKey, win::KEYEVENTF_KEYUP);
  }
}

void SendKeysText(Text& text) {
  // SendKeys reads these four as Shift, Ctrl, Alt and Enter unless braced.
  text = ReplaceText(text, "+", "{+}");
  // "+" is braced first, and no later pattern matches a brace, so nothing is braced twice: "a+b~"
  // ends as "a{+}b{~}".
  text = ReplaceText(text, "^", "{^}");
  text = ReplaceText(text, "%", "{%}");
  text = ReplaceText(text, "~", "{~}");
  AutomationObject shell = CreateAutomationObject("wscript.shell");
  InvokeAutomationMethod(shell, "SendKeys", text);
  ReleaseAutomationObject(shell);
}
