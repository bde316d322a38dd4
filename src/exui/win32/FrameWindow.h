// The program's top-level window on Win32: a popup without border or title
// bar, yet minimisable (WS_MINIMIZEBOX, which takes WS_SYSMENU with it) and
// with its own taskbar button, since it has no owner; of a fixed size that
// nothing resizes or maximises, titled for the taskbar. It has no system
// menu to show: no key, click or taskbar request opens one. It registers
// under the class name given to exui::Application.
//
// A close request from the system (Alt+F4, the taskbar's menu) does not close
// it: it goes to the close request handler, which decides. No dialog
// navigation runs on its messages, so Esc, Enter and F1 do nothing.
//
// It paints the window skin beneath its controls, so that a control's
// off-screen paint (which asks its parent for what lies beneath) shows it
// behind what the control leaves unpainted. The top strip of the skin
// (kDragStripHeight) is the window's caption: the system moves the window
// by it, and controls that take no mouse input let the press through.
// It owns the controls made on it and frees them with itself.
#pragma once

#include "platform/win32/WindowsApi.h"
#include "runtime/Text.h"

#include <functional>
#include <vector>

namespace exui {

class ControlEx;

class FrameWindow {
 public:
  // Created hidden; title is GBK.
  FrameWindow(const Text& title, int width, int height);
  ~FrameWindow();
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  void setCloseRequestHandler(std::function<void()> handler) { onCloseRequest_ = std::move(handler); }

  // Shows the window centred on the primary monitor.
  void showCentred();
  void minimise();
  void hide();
  HWND handle() const { return handle_; }
  bool isVisible() const;
  bool isMinimised() const;

  // For the controls: each made on this window is freed with it.
  void adopt(ControlEx* control);
  void release(ControlEx* control);
  // The window inside that takes the keyboard whenever the frame gets the
  // focus (on activation): the last edit line that had it.
  void setFocusTarget(HWND window);
  // The first edit line made on the window has it to begin with.
  void offerFocusTarget(HWND window);

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
  std::function<void()> onCloseRequest_;
  std::vector<ControlEx*> controls_;
  HWND focusTarget_ = nullptr;
};

// The class name under which frames register, from exui::Application.
void SetFrameClassName(const char* className);

}  // namespace exui
