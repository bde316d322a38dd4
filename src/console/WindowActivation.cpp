/*
 * Activates a window that belongs to another thread by briefly joining that thread's input to the
 * calling thread's, and hands foreground requests to Windows.
 */
#include "console/WindowActivation.h"

#include "platform/WinWindow.h"

win::HWND ActivateWindow(win::HWND window) {
  const win::DWORD ownThread = win::GetCurrentThreadId();
  const win::DWORD windowThread = win::GetWindowThreadProcessId(window, nullptr);
  // SetActiveWindow reaches only windows attached to the caller's input, so the join comes first
  // and the detach comes after the call.
  win::AttachThreadInput(windowThread, ownThread, win::TRUE);
  const win::HWND previous = win::SetActiveWindow(window);
  win::AttachThreadInput(windowThread, ownThread, win::FALSE);
  return previous;
}

win::BOOL SetForegroundWindow(win::HWND window) { return win::SetForegroundWindow(window); }
