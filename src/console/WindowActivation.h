// Bringing a window (the game's, or the main window at the end of a
// command) to the front.
#pragma once

#include "platform/WinTypes.h"

// Makes the window the active window while the input of the window's thread
// is attached to the calling thread; returns what SetActiveWindow returned.
win::HWND ActivateWindow(win::HWND window);

// Forwards to the Windows function of that name.
win::BOOL SetForegroundWindow(win::HWND window);
