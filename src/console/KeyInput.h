// Keystrokes into the window with the keyboard focus.
#pragma once

#include "runtime/Text.h"

inline constexpr int kPressOnly = 1;
inline constexpr int kReleaseOnly = 2;

// One key event of the virtual key: kPressOnly, kReleaseOnly, or for any
// other kind a full stroke (press, process events, release).
void PressKey(int virtualKey, int pressKind);

// Types the text through the "SendKeys" method of a "wscript.shell" object
// made for this call. "+", "^", "%" and "~" are escaped in braces first; on
// return the caller's text holds the escaped form. Nothing is reported.
void SendKeysText(Text& text);
