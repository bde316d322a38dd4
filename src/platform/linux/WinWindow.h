// Window and thread services of Windows (user32, kernel32) on X11.
//
// Reproduces: FindWindowExA over the top-level windows (matched by WM_CLASS
// class and by title; a window of a Windows program run by Wine or Proton,
// whose Win32 class X11 never sees, by its title alone), GetCurrentThreadId, GetWindowThreadProcessId,
// SetActiveWindow and SetForegroundWindow (raise and give the keyboard
// focus). A window handle carries the X11 window id.
// Cannot: AttachThreadInput has no input queues to join here (see
// WinWindow.cpp). Titles are compared as bytes: X11 titles are UTF-8 or
// Latin-1, so only ASCII titles (the game's is "Fallout4") compare as their
// ANSI text would on Windows.
#pragma once

#include "platform/WinTypes.h"

namespace win {

// The first window among the children of hWndParent (0: the top-level
// windows, including those a window manager has reparented into its frames)
// after hWndChildAfter (0: from the first) whose class and title equal the
// given ones; a null class or title matches any. A window that Wine made
// matches any class when a title is given and equals its own. 0 when none
// matches or there is no display.
HWND FindWindowExA(HWND hWndParent, HWND hWndChildAfter, LPCSTR lpszClass, LPCSTR lpszWindow);

DWORD GetCurrentThreadId();

// The id of the window's owner (on Linux the id of the process's main
// thread, which is the _NET_WM_PID; for a window without one, a stable id
// of the X client that made it). *lpdwProcessId receives the _NET_WM_PID,
// or 0 when the window does not name its process. 0 for no window.
DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId);

BOOL AttachThreadInput(DWORD idAttach, DWORD idAttachTo, BOOL fAttach);

// Raises the window and gives it the keyboard focus; returns the window that
// was active before (0 when none was, or on failure).
HWND SetActiveWindow(HWND hWnd);

// Raises the window and gives it the keyboard focus: an _NET_ACTIVE_WINDOW
// request where a window manager runs, XSetInputFocus where none does.
BOOL SetForegroundWindow(HWND hWnd);

}  // namespace win
