// request_window_state <window id> <state atom>...
//
// Asks the running window manager to add states to a top-level window, the
// way a pager or a taskbar does: one _NET_WM_STATE client message to the root
// window per pair of states (for example _NET_WM_STATE_MAXIMIZED_VERT and
// _NET_WM_STATE_MAXIMIZED_HORZ together, as a maximise button sends them).
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: request_window_state <window id> <state atom>...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "request_window_state: no display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  constexpr long kAdd = 1;
  constexpr long kFromAPager = 2;
  for (int i = 2; i < argc; i += 2) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = kAdd;
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, argv[i], False));
    event.xclient.data.l[2] = i + 1 < argc ? static_cast<long>(XInternAtom(display, argv[i + 1], False)) : 0;
    event.xclient.data.l[3] = kFromAPager;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
