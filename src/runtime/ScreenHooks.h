// The runtime reaches the screen only through these hooks: the program
// installs the Qt implementations at start-up, tests install their own
// (to answer message boxes and record what they said).
#pragma once

#include "platform/WinTypes.h"
#include "runtime/Text.h"

#include <functional>

struct ScreenHooks {
  // Shows a box with the flags exactly as given (no flag is added here) and
  // returns when it is closed, with the closing button's number.
  std::function<int(const Text& text, const Text& caption, unsigned flags)> showMessageBox;
  // Dispatches every pending event of the user-interface thread until the
  // queue is empty or a quit request is next.
  std::function<void()> processEvents;
  // The window handle of the main window, or nullptr when there is none.
  std::function<win::HWND()> mainWindowHandle;
};

// Installs the hooks; a hook left empty falls back to the default (a box is
// written to standard error and answered with OK; events and the main window
// do nothing). Returns the hooks that were installed before.
ScreenHooks InstallScreenHooks(ScreenHooks hooks);

// A box through the installed hook, with the flags exactly as given (the
// fatal error report's box is not task-modal).
int ShowBoxThroughHooks(const Text& text, const Text& caption, unsigned flags);

void ProcessEvents();
win::HWND MainWindowHandle();

// Message boxes of the application runtime. The box has no owner window;
// unless the flags ask for a system-modal box, MB_TASKMODAL is added, so the
// program's windows take no input while it is open.

// Returns the number of the button that closed the box (IDOK = 1).
int ShowMessageBox(const Text& text, unsigned flags, const Text& caption);
