// The entry of the game console bridge: hands one console command to the
// running game through the command file JX in the game's folder and the
// game's console, then brings the main window back to the front.
#pragma once

#include "platform/WinTypes.h"
#include "runtime/Text.h"

// Reports its own two failures (no game window, no game folder) in message
// boxes; blocks the calling thread for the key sequence's pauses (1.2 s).
void RunConsoleCommand(const Text& command);

// Bringing a window (the game's, or the main window at the end of a
// command) to the front.

// Makes the window the active window while the input of the window's thread
// is attached to the calling thread; returns what SetActiveWindow returned.
win::HWND ActivateWindow(win::HWND window);

// Forwards to the Windows function of that name.
win::BOOL SetForegroundWindow(win::HWND window);

// Keystrokes into the window with the keyboard focus.
inline constexpr int kPressOnly = 1;
inline constexpr int kReleaseOnly = 2;

// One key event of the virtual key: kPressOnly, kReleaseOnly, or for any
// other kind a full stroke (press, process events, release).
void PressKey(int virtualKey, int pressKind);

// Types the text through the "SendKeys" method of a "wscript.shell" object
// made for this call. "+", "^", "%" and "~" are escaped in braces first; on
// return the caller's text holds the escaped form. Nothing is reported.
void SendKeysText(Text& text);

// A pause that blocks the calling thread and processes no events.

// A negative value counts as 0.
void Pause(int milliseconds);
