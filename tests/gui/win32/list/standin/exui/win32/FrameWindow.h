// TEST-ONLY stand-in for the Win32 kit's frame window, with the shape of the
// Qt one (title, size, showCentred, handle): a plain top-level window that
// the list's controls can live in. Found only while src/exui/win32/ has no
// FrameWindow.h of its own; the list's tests then build it in its place.
#pragma once

#include "platform/win32/WindowsApi.h"
#include "runtime/Text.h"

namespace exui {

class FrameWindow {
 public:
  FrameWindow(const Text& title, int width, int height);
  ~FrameWindow();
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  void showCentred();
  HWND handle() const { return handle_; }

 private:
  HWND handle_ = nullptr;
};

}  // namespace exui
