// The entry of the game console bridge: hands one console command to the
// running game through the command file JX in the game's folder and the
// game's console, then brings the main window back to the front.
#pragma once

#include "platform/WinTypes.h"
#include "runtime/Text.h"

// Reports its own failures (no game window, no game folder, a command file
// that cannot be written) in message boxes, and then sends no key; blocks the
// calling thread for the key sequence's pauses (1.2 s).
void RunConsoleCommand(const Text& command);

// The desktop services a command goes through: finding and activating
// windows, key events, typed text and pauses. The program uses the
// platform's; a test installs a recording one (tests/support/) and checks a
// command's whole sequence without a display, as an auto-typing password
// manager keeps a test backend beside its platform backends. The real
// services are still driven end to end against the stand-in game (e2e).
class ConsoleDesktop {
 public:
  virtual ~ConsoleDesktop() = default;
  // A top-level window of the class and title (FindWindowExA), or nullptr.
  virtual win::HWND FindTopWindow(const char* className, const char* title) = 0;
  // See ActivateWindow below.
  virtual win::HWND ActivateWindow(win::HWND window) = 0;
  virtual win::BOOL SetForegroundWindow(win::HWND window) = 0;
  // One key event of the virtual key: pressed, or released (keyUp).
  virtual void KeyEvent(int virtualKey, bool keyUp) = 0;
  // Types the text, given in SendKeys' escaped form.
  virtual void SendKeys(const Text& escaped) = 0;
  // Blocks the calling thread; processes no events.
  virtual void Pause(int milliseconds) = 0;
};

// Installs the services (nullptr: the platform's); returns the services
// installed before, nullptr for the platform's.
ConsoleDesktop* InstallConsoleDesktop(ConsoleDesktop* desktop);

// Bringing a window (the game's, or the main window at the end of a
// command) to the front.

// Makes the window the active window while the input of the window's thread
// is attached to the calling thread; returns what SetActiveWindow returned.
win::HWND ActivateWindow(win::HWND window);

// Forwards to SetForegroundWindow of the installed services. Not named
// after the Windows function: on Windows a global SetForegroundWindow here
// would stand for user32's, and the forwarder would call itself.
win::BOOL PutWindowInForeground(win::HWND window);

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
