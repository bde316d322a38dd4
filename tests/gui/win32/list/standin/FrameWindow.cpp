// TEST-ONLY: see standin/exui/win32/FrameWindow.h.
#include "exui/win32/FrameWindow.h"

#include "exui/win32/Painting.h"

namespace exui {
namespace {

const wchar_t kStandInClass[] = L"KarvenloListTestFrame";

// Background erases and print-client requests both paint the skin over the whole client rectangle,
// onto the HDC passed in wParam. Returning 1 reports the background as erased; every other message
// gets default handling.
LRESULT CALLBACK StandInProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND || message == WM_PRINTCLIENT) {
    RECT client;
    GetClientRect(window, &client);
    win32::PaintWindowSkin(reinterpret_cast<HDC>(wParam), client, kDragStripHeight);
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

FrameWindow::FrameWindow(const Text& title, int width, int height) {
  // A function-local static, so the class is registered once per process however many frames are
  // built; its result is kept but not checked.
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = StandInProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kStandInClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
  // WS_POPUP gives no caption or border, and WS_CLIPCHILDREN keeps the skin painting off child
  // controls. The window starts hidden at 0,0 until showCentred.
  handle_ = CreateWindowExW(0, kStandInClass, win32::ToWide(title).c_str(), WS_POPUP | WS_CLIPCHILDREN, 0, 0, width,
                            height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

FrameWindow::~FrameWindow() { DestroyWindow(handle_); }

void FrameWindow::showCentred() {
  RECT window;
  GetWindowRect(handle_, &window);
  const int width = window.right - window.left, height = window.bottom - window.top;
  // For example, a 1,070×600 window on a 1,920×1,080 screen lands at (425, 240); size and z-order
  // stay unchanged.
  SetWindowPos(handle_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(handle_, SW_SHOW);
  // Paints at once instead of waiting for a queued paint message.
  UpdateWindow(handle_);
}

}  // namespace exui
