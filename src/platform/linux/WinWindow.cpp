// Window and thread services of Windows on Xlib; what they reproduce and
// what they cannot is told in WinWindow.h.
#include "platform/WinWindow.h"

#include "platform/linux/WineProcess.h"
#include "platform/linux/X11Connection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace win {

namespace {

using x11::ErrorTrap;
using x11::SharedDisplay;

Window WindowOf(HWND hWnd) { return static_cast<Window>(reinterpret_cast<std::uintptr_t>(hWnd)); }
HWND HandleOf(Window window) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window)); }

// One 32-bit item (a window id or a number) of a property, if it has one.
std::optional<unsigned long> ReadCardinalProperty(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = None;
  int actualFormat = 0;
  unsigned long count = 0, bytesAfter = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(display, name, False);
  if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &actualFormat, &count, &bytesAfter,
                         &data) != Success) {
    return std::nullopt;
  }
  std::optional<unsigned long> value;
  if (data != nullptr && actualFormat == 32 && count == 1) value = *reinterpret_cast<unsigned long*>(data);
  if (data != nullptr) XFree(data);
  return value;
}

bool HasProperty(Display* display, Window window, Atom property) {
  int count = 0;
  Atom* properties = XListProperties(display, window, &count);
  bool found = false;
  for (int i = 0; i < count && !found; ++i) found = properties[i] == property;
  if (properties != nullptr) XFree(properties);
  return found;
}

std::vector<Window> ChildrenOf(Display* display, Window parent) {
  Window root = None, parentOfParent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> result;
  if (XQueryTree(display, parent, &root, &parentOfParent, &children, &count) != 0 && children != nullptr) {
    // XQueryTree lists from the bottom of the stack; Windows searches from the top.
    result.assign(children, children + count);
    std::reverse(result.begin(), result.end());
    XFree(children);
  }
  return result;
}

// A window manager wraps each application window in a frame of its own; the
// application's window is the descendant that carries WM_STATE.
Window ClientWindowOf(Display* display, Window topLevel) {
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  if (HasProperty(display, topLevel, wmState)) return topLevel;
  for (Window child : ChildrenOf(display, topLevel)) {
    if (HasProperty(display, child, wmState)) return child;
    for (Window grandchild : ChildrenOf(display, child)) {
      if (HasProperty(display, grandchild, wmState)) return grandchild;
    }
  }
  return topLevel;
}

std::optional<std::string> ClassNameOf(Display* display, Window window) {
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint) == 0) return std::nullopt;
  std::optional<std::string> name;
  if (hint.res_class != nullptr) name = hint.res_class;
  if (hint.res_name != nullptr) XFree(hint.res_name);
  if (hint.res_class != nullptr) XFree(hint.res_class);
  return name;
}

// _NET_WM_NAME (UTF-8) where the window has one, else WM_NAME.
std::optional<std::string> TitleOf(Display* display, Window window) {
  Atom actualType = None;
  int actualFormat = 0;
  unsigned long count = 0, bytesAfter = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096, False,
                         XInternAtom(display, "UTF8_STRING", False), &actualType, &actualFormat, &count, &bytesAfter,
                         &data) == Success &&
      data != nullptr) {
    std::string title(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (actualFormat == 8) return title;
  }
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return std::nullopt;
  std::string title = name;
  XFree(name);
  return title;
}

// A window that Wine (or Proton) made for a Windows program. Its Win32
// class name never reaches X11: Wine names the window's WM_CLASS after the
// image ("fallout4.exe"), Proton after the Steam game ("steam_app_377160").
// Either of those, or a _NET_WM_PID naming a process that Wine's loader
// runs, marks the window.
bool IsWineWindow(Display* display, Window window) {
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint) != 0) {
    const std::string name = hint.res_name != nullptr ? hint.res_name : "";
    const std::string className = hint.res_class != nullptr ? hint.res_class : "";
    if (hint.res_name != nullptr) XFree(hint.res_name);
    if (hint.res_class != nullptr) XFree(hint.res_class);
    for (const std::string& item : {name, className}) {
      std::string lower = item;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (lower.ends_with(".exe") || lower.starts_with("steam_app_")) return true;
    }
  }
  const auto pid = ReadCardinalProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
  return pid && wine::RunsUnderWine(static_cast<DWORD>(*pid));
}

bool Matches(const std::optional<std::string>& value, LPCSTR wanted) {
  return wanted == nullptr || (value.has_value() && *value == wanted);
}

bool WindowExists(Display* display, Window window) {
  ErrorTrap trap(display);
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) != 0 && trap.Succeeded();
}

// A window manager announces itself by a window named in the root's
// _NET_SUPPORTING_WM_CHECK that names itself in the same property.
bool WindowManagerRuns(Display* display) {
  ErrorTrap trap(display);
  const Window root = DefaultRootWindow(display);
  const auto check = ReadCardinalProperty(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (!check) return false;
  const auto self = ReadCardinalProperty(display, *check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  return trap.Succeeded() && self == check;
}

Window ActiveWindow(Display* display) {
  if (WindowManagerRuns(display)) {
    ErrorTrap trap(display);
    return ReadCardinalProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW).value_or(None);
  }
  Window focus = None;
  int revertTo = 0;
  XGetInputFocus(display, &focus, &revertTo);
  return focus == PointerRoot ? None : focus;
}

void RequestActivation(Display* display, Window window) {
  constexpr long kSourceIsPager = 2;  // the request speaks for the user: window managers obey it
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = kSourceIsPager;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

HWND FindWindowExA(HWND hWndParent, HWND hWndChildAfter, LPCSTR lpszClass, LPCSTR lpszWindow) {
  Display* display = SharedDisplay();
  if (display == nullptr) return nullptr;
  ErrorTrap trap(display);  // windows come and go during the search
  const Window parent = hWndParent != nullptr ? WindowOf(hWndParent) : DefaultRootWindow(display);
  bool searching = hWndChildAfter == nullptr;
  for (Window child : ChildrenOf(display, parent)) {
    const Window candidate = hWndParent == nullptr ? ClientWindowOf(display, child) : child;
    if (!searching) {
      searching = candidate == WindowOf(hWndChildAfter) || child == WindowOf(hWndChildAfter);
      continue;
    }
    if (!Matches(TitleOf(display, candidate), lpszWindow)) continue;
    // The class of a Wine window cannot be read, so its title alone has to
    // name it; helper windows of Wine (IME, desktop) have other titles.
    if (Matches(ClassNameOf(display, candidate), lpszClass) ||
        (lpszWindow != nullptr && IsWineWindow(display, candidate))) {
      return HandleOf(candidate);
    }
  }
  return nullptr;
}

DWORD GetCurrentThreadId() { return static_cast<DWORD>(gettid()); }

DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
  if (lpdwProcessId != nullptr) *lpdwProcessId = 0;
  Display* display = SharedDisplay();
  if (display == nullptr || hWnd == nullptr || !WindowExists(display, WindowOf(hWnd))) return 0;
  ErrorTrap trap(display);
  const auto pid = ReadCardinalProperty(display, WindowOf(hWnd), "_NET_WM_PID", XA_CARDINAL);
  if (pid) {
    if (lpdwProcessId != nullptr) *lpdwProcessId = static_cast<DWORD>(*pid);
    return static_cast<DWORD>(*pid);
  }
  // All ids an X client makes share its resource base: the bits above the
  // X.Org server's (default) 21 bits of resource id.
  constexpr XID kResourceIdMask = (XID{1} << 21) - 1;
  return static_cast<DWORD>(WindowOf(hWnd) & ~kResourceIdMask);
}

// X11 delivers keys to the window with the input focus, whoever asks for it;
// there are no per-thread input queues to join, so this succeeds and does
// nothing.
BOOL AttachThreadInput(DWORD, DWORD, BOOL) { return TRUE; }

HWND SetActiveWindow(HWND hWnd) {
  Display* display = SharedDisplay();
  if (display == nullptr) return nullptr;
  const Window previous = ActiveWindow(display);
  return SetForegroundWindow(hWnd) ? HandleOf(previous) : nullptr;
}

BOOL SetForegroundWindow(HWND hWnd) {
  Display* display = SharedDisplay();
  if (display == nullptr || hWnd == nullptr || !WindowExists(display, WindowOf(hWnd))) return FALSE;
  const Window window = WindowOf(hWnd);
  if (WindowManagerRuns(display)) {
    RequestActivation(display, window);
    XFlush(display);
    return TRUE;
  }
  // Without a window manager nobody answers the request: raise and focus
  // directly (this fails for a window that is not mapped).
  ErrorTrap trap(display);
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  return trap.Succeeded() ? TRUE : FALSE;
}

}  // namespace win
