#include "exui/FrameWindow.h"

#include "exui/ControlEx.h"
#include "exui/Kit.h"
#include "exui/win32/Painting.h"

#include <algorithm>
#include <string>

namespace exui {
namespace {

// Windows' own styles for a borderless window that the system may still
// minimise: the minimise box needs the system menu style beside it, although
// without a title bar neither is drawn. The style also lets the system close
// the window (Alt+F4, the taskbar; under Wine, the X window manager's close);
// the menu itself is never shown (handleMessage).
constexpr DWORD kFrameStyle = WS_POPUP | WS_MINIMIZEBOX | WS_SYSMENU | WS_CLIPCHILDREN;

// Undocumented, and long kept by Windows: the taskbar asks a window with it
// to show its system menu at the point in lParam (Windows 7 and later on
// Shift and a right click on its button; earlier ones, ReactOS and Wine on a
// right click). DefWindowProc would show the menu.
constexpr UINT kPopupSystemMenu = 0x0313;
// An application window: its own taskbar button, and under Wine a window
// that the X window manager manages (a bare popup would bypass it).
constexpr DWORD kFrameExtendedStyle = WS_EX_APPWINDOW;

std::wstring& FrameClassName() {
  static std::wstring name = L"KarvenloFrame";
  return name;
}

const wchar_t* RegisteredFrameClass() {
  static const std::wstring registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;  // each frame puts its own in place
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = FrameClassName().c_str();
    RegisterClassExW(&windowClass);
    return FrameClassName();
  }();
  return registered.c_str();
}

FrameWindow* FrameOf(HWND window) { return reinterpret_cast<FrameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

void PaintSkin(HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  win32::PaintWindowSkin(dc, client, kDragStripHeight);
}

}  // namespace

void SetFrameClassName(const char* className) {
  FrameClassName() = win32::ToWide(className);
  RegisteredFrameClass();
}

FrameWindow::FrameWindow(const Text& title, int width, int height) {
  handle_ = CreateWindowExW(kFrameExtendedStyle, RegisteredFrameClass(), win32::ToWide(title).c_str(), kFrameStyle, 0,
                            0, width, height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FrameWindow::WindowProcedure));
}

FrameWindow::~FrameWindow() {
  // Latest first, so the skin (made last, drawn beneath) goes first.
  std::vector<ControlEx*> controls;
  controls.swap(controls_);
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) delete *control;
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

void FrameWindow::showCentred() {
  RECT frame;
  GetWindowRect(handle_, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(handle_, SW_SHOW);
  UpdateWindow(handle_);
}

void FrameWindow::minimise() { ShowWindow(handle_, SW_MINIMIZE); }

void FrameWindow::hide() { ShowWindow(handle_, SW_HIDE); }

bool FrameWindow::isVisible() const { return IsWindowVisible(handle_) != FALSE; }

bool FrameWindow::isMinimised() const { return IsIconic(handle_) != FALSE; }

void FrameWindow::adopt(ControlEx* control) { controls_.push_back(control); }

void FrameWindow::release(ControlEx* control) { std::erase(controls_, control); }

void FrameWindow::setFocusTarget(HWND window) { focusTarget_ = window; }

void FrameWindow::offerFocusTarget(HWND window) {
  if (focusTarget_ == nullptr) focusTarget_ = window;
}

LRESULT FrameWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      if (onCloseRequest_) {
        const std::function<void()> handler = onCloseRequest_;  // it may free this window
        handler();
      }
      return 0;
    case WM_ERASEBKGND: return 1;  // painted whole in WM_PAINT
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(handle_, &ps);
      PaintSkin(handle_, dc);
      EndPaint(handle_, &ps);
      return 0;
    }
    case WM_PRINTCLIENT: PaintSkin(handle_, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_NCHITTEST: {
      POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      ScreenToClient(handle_, &point);
      return point.y >= 0 && point.y < kDragStripHeight ? HTCAPTION : HTCLIENT;
    }
    // The strip is a caption to move by, not one to maximise the window
    // by a double click or to open the system menu on.
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_CONTEXTMENU:
      if (message == WM_CONTEXTMENU || wParam == HTCAPTION) return 0;
      break;
    // No system menu from the keyboard either (Alt, Alt+Space, F10, from
    // any control of the window), nor from the taskbar. Minimising,
    // restoring and closing come as commands of their own and stay.
    case WM_SYSCOMMAND: {
      const WPARAM command = wParam & 0xFFF0;  // the low four bits are the system's own
      if (command == SC_KEYMENU || command == SC_MOUSEMENU) return 0;
      break;
    }
    case kPopupSystemMenu: return 0;
    case WM_SETFOCUS:
      if (focusTarget_ != nullptr && IsWindow(focusTarget_)) SetFocus(focusTarget_);
      return 0;
    default: break;
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK FrameWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FrameWindow* frame = FrameOf(window);
  if (frame == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return frame->handleMessage(message, wParam, lParam);
}

}  // namespace exui
