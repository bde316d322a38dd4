// Synthesised key strokes through XTest, shared by keybd_event and the
// automation object's SendKeys. Used only inside this folder.
#pragma once

#include <X11/Xlib.h>

namespace win::x11 {

// The key code of the key that the keyboard description names (XKB names
// such as "TLDE", the key left of "1"); 0 when the keyboard has none.
KeyCode KeycodeOfKeyName(Display* display, const char* xkbKeyName);

// One press or release of the key; the server has handled it on return.
void FakeKey(Display* display, KeyCode keycode, bool press);

// Presses and releases the key that gives the character, with Shift held
// where the key needs it. False, and nothing sent, when no key of the
// current keyboard gives the character.
bool TypeCharacter(Display* display, char32_t character);

}  // namespace win::x11
