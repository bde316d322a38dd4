/*
 * Creates each control's child window, links it to its ControlEx object through GWLP_USERDATA, and
 * routes its messages through one window procedure to the virtual handleMessage. The base handling
 * paints through an off-screen bitmap: beneath a control that does not paint whole, it first lets
 * the parent draw its client area into that bitmap, then calls paint() and copies the result to
 * the screen. The destructor clears the link before destroying the window, so messages sent during
 * destruction reach DefWindowProcW rather than the control.
 */
#include "exui/ControlEx.h"

#include "exui/FrameWindow.h"
#include "exui/win32/Painting.h"

namespace exui {
namespace {

const wchar_t kControlClass[] = L"KarvenloControl";

void RegisterControlClassOnce() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Without CS_DBLCLKS a quick second press would come as a plain WM_LBUTTONDOWN, and no
    // WM_LBUTTONDBLCLK would ever arrive.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcW;  // each control puts its own in place
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kControlClass;
    // The static's initialiser runs once per process, so later controls skip the registration.
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

ControlEx::ControlEx(FrameWindow* parent) : frame_(parent) {
  RegisterControlClassOnce();
  handle_ =
      CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0, 0,
                      parent != nullptr ? parent->handle() : nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The link is set before the procedure is swapped, so the first message WindowProcedure sees
  // finds its control; messages sent during CreateWindowExW went to DefWindowProcW.
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlEx::WindowProcedure));
  if (frame_ != nullptr) frame_->adopt(this);
}

ControlEx::~ControlEx() {
  if (frame_ != nullptr) frame_->release(this);
  if (handle_ == nullptr) return;
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

ControlEx* ControlOf(HWND window) { return reinterpret_cast<ControlEx*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

void ControlEx::setName(const Text& name) {
  name_ = name;
  SetWindowTextW(handle_, win32::ToWide(name).c_str());
}

Rect ControlEx::place() const {
  RECT rect{};
  GetWindowRect(handle_, &rect);
  // Two points: the rectangle's corners, from screen coordinates into the parent's client
  // coordinates.
  MapWindowPoints(HWND_DESKTOP, GetParent(handle_), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void ControlEx::setPlace(const Rect& place) {
  MoveWindow(handle_, place.left, place.top, place.width, place.height, TRUE);
}

void ControlEx::appearanceChanged() { repaint(); }

void ControlEx::paint(HDC, const RECT&) {}

std::wstring ControlEx::captionText() const { return win32::ToWide(caption()); }

LRESULT ControlEx::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // painted whole in WM_PAINT
    case WM_NCHITTEST:
      // HTTRANSPARENT passes the hit test on to the window beneath in the same thread.
      if (!takesMouse()) return HTTRANSPARENT;
      return DefWindowProcW(handle_, message, wParam, lParam);
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(handle_, &ps);
      RECT client;
      GetClientRect(handle_, &client);
      // Drawn off screen first, so a repaint never flickers.
      HDC buffer = CreateCompatibleDC(dc);
      HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
      HGDIOBJ old = SelectObject(buffer, bitmap);
      // What lies beneath (the window skin) shows through what the
      // control leaves unpainted.
      if (!paintsWhole()) {
        POINT origin{0, 0};
        MapWindowPoints(handle_, GetParent(handle_), &origin, 1);
        // Shifting the viewport by minus the control's offset puts the parent's pixel under the
        // control at the buffer's origin; a control at (40, 20) gets the parent's (40, 20) at its
        // (0, 0).
        SetViewportOrgEx(buffer, -origin.x, -origin.y, nullptr);
        SendMessageW(GetParent(handle_), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer), PRF_CLIENT);
        SetViewportOrgEx(buffer, 0, 0, nullptr);
      }
      paint(buffer, client);
      BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
      SelectObject(buffer, old);
      DeleteObject(bitmap);
      DeleteDC(buffer);
      EndPaint(handle_, &ps);
      return 0;
    }
    default: return DefWindowProcW(handle_, message, wParam, lParam);
  }
}

LRESULT CALLBACK ControlEx::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null before the constructor sets the link and after the destructor clears it.
  ControlEx* control = ControlOf(window);
  if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return control->handleMessage(message, wParam, lParam);
}

}  // namespace exui
